// Whether the game is won, and whether auto-complete may be offered: every card face up on the tableau or on the
// foundations. The check only swaps the undo and auto-complete buttons and asks the question; the run itself and
// the question dialog are in game/AutoComplete.cpp and ui/Dialogs.cpp.
#include <algorithm>
#include <array>

#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "game/GameScript.h"

namespace {

void show(engine::SceneObject* object, bool visible) {
    if (object) object->setActive(visible);
}

bool foundationsFull(const std::array<pileSuit*, 4>& suitPile) {
    return std::all_of(suitPile.begin(), suitPile.end(), [](const pileSuit* p) { return p->count() == 13; });
}

}  // namespace

bool GameScript::checkIfGameWon() const { return foundationsFull(suitPile) && !autoCompleting; }

bool GameScript::isAutoCompleteButtonShown() const { return autocompleteButton && autocompleteButton->activeSelf(); }

void GameScript::checkForAutoComplete() {
    const bool blocked = nbHiddenCards != 0 || wastePile->count() > 0 || deckPile->count() > 0 ||
                         foundationsFull(suitPile) || gameState == GameState::gamewon;
    if (blocked) {
        withdrawAutoComplete();
        return;
    }
    if (isAutoCompleteButtonShown()) return;
    if (showAutoCompleteQuestion) showAutoCompleteQuestion();
    offerAutoComplete();
}

void GameScript::checkForAutoCompleteWithoutPopup() {
    const bool blocked = nbHiddenCards != 0 || wastePile->count() > 0 || deckPile->count() > 0 ||
                         gameState == GameState::gamewon;
    if (blocked) {
        withdrawAutoComplete();
        return;
    }
    if (!isAutoCompleteButtonShown()) offerAutoComplete();
}

void GameScript::withdrawAutoComplete() {
    if (autocompleteButton) {
        engine_.tweens().cancelAll(*autocompleteButton);
        autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    show(undoButton, true);
    show(autocompleteButton, false);
}

void GameScript::offerAutoComplete() {
    show(undoButton, false);
    show(autocompleteButton, true);
    if (autocompleteButton) pulseAutoCompleteButton();
}
