// The auto-complete run: every tableau card goes to its foundation in sweeps over the seven piles. The piles change
// at once; the pictures, sounds and points follow on timed steps in game time, so a dialog holds them.
#include <algorithm>
#include <array>

#include "cards/Card.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameScript.h"

namespace {

// Milliseconds between the starts of two cards of the sweep.
constexpr int stepMilliseconds = 60;

const char* suitName(Card::Suit suit) {
    static const char* const names[] = {"Diamond", "Heart", "Spade", "Club", "back", "leer"};
    return names[static_cast<int>(suit)];
}

// An ace goes to the empty foundation named after its suit; any other card onto its suit's card one rank lower.
pileSuit* foundationFor(const std::array<pileSuit*, 4>& foundations, const Card& card) {
    for (pileSuit* foundation : foundations) {
        const Card* top = foundation->lastCard();
        if (card.rang == Card::Rang::As) {
            if (!top && foundation->getPileName().find(suitName(card.suit)) != std::string::npos) return foundation;
        } else if (top && top->suit == card.suit && static_cast<int>(top->rang) + 1 == static_cast<int>(card.rang)) {
            return foundation;
        }
    }
    return nullptr;
}

}  // namespace

void GameScript::autoComplete() {
    if (hintCancelled || gameState == GameState::gamewon || autoCompleting) return;
    if (autocompleteButton) {
        engine_.tweens().cancelAll(*autocompleteButton);
        autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    hideAutoCompletePopup();
    setCardsAndPileDeckEnable(false);
    autoCompleting = true;
    afterAutocompleteMoves = move;
    afterAutocompleteScore = score;
    afterAutocompleteVegasScore = vegasScore;
    int sent = 0;
    bool tableauEmptied = false;
    // Each sweep takes at most one card from each pile; a sweep that sends nothing ends the run, so it never loops.
    for (bool sentInSweep = true; sentInSweep && !tableauEmptied;) {
        sentInSweep = false;
        tableauEmptied = true;
        for (pileTable* pile : tablePile) {
            Card* card = pile->lastCard();
            if (!card) continue;
            tableauEmptied = false;
            pileSuit* foundation = foundationFor(suitPile, *card);
            if (!foundation) continue;
            const float delay = static_cast<float>(sent * stepMilliseconds) / 1000.0f;
            WaitBeforePlayCardSlideSound(delay);
            card->moveToPile(*foundation, delay, true);
            pile->removeLastCard();
            foundation->addCard(card);
            WaitBeforeAutoCompleteScored(delay);
            afterAutocompleteMoves += 1;
            afterAutocompleteScore += 10;
            afterAutocompleteVegasScore += 5;
            ++sent;
            sentInSweep = true;
        }
    }
    // A run that stops short leaves piles that may open out their fans again.
    for (pileTable* pile : tablePile) pile->slideToRestingPlaces();
    const int lastStartMilliseconds = (sent - 1) * stepMilliseconds;
    WaitBeforeAutoCompletingDone(static_cast<float>(lastStartMilliseconds) / 1000.0f + moveTime);
    afterAutocompleteTime = actualTime + (sent > 0 ? lastStartMilliseconds / 1000 : 0);
}

void GameScript::WaitBeforePlayCardSlideSound(float seconds) {
    autoCompleteSteps_.after(seconds, [this] {
        CardSlideSound();
        BonusSound();
    });
}

void GameScript::WaitBeforeAutoCompleteScored(float seconds) {
    autoCompleteSteps_.after(seconds, [this] {
        alterScore(10);
        alterScoreVegas(5);
        alterMove(1);
    });
}

void GameScript::WaitBeforeAutoCompletingDone(float seconds) {
    autoCompleteSteps_.after(seconds, [this] {
        autoCompleting = false;
        // A run that stopped short (a card that fits no foundation) leaves a table the player can go on with.
        const bool tableauEmpty = std::all_of(tablePile.begin(), tablePile.end(),
                                              [](const pileTable* p) { return p->count() == 0; });
        if (tableauEmpty) return;
        setCardsAndPileDeckEnable(true);
        checkForAutoCompleteWithoutPopup();
    });
}

void GameScript::connectAutoCompleteButtons() {
    const auto connect = [this](engine::SceneObject* parent, const char* path) {
        engine::SceneObject* object = parent ? parent->find(path) : nullptr;
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (button) buttonLinks_.emplace_back(button, button->onClick.connect([this] { autoComplete(); }));
    };
    connect(panelLandscape, "AutoCompleteButton");
    connect(panelPortrait, "AutoCompleteButton");
    connect(findSceneObject("autoCompletePopup"), "OK");
}
