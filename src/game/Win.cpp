// The end of a game: the win sequence with its bonus, statistics and dialog, the cards flying off the table, and
// the win recorded at once when the application quits in the middle of an auto-complete run.
#include <algorithm>
#include <string>

#include "cards/Card.h"
#include "cards/pileSuit.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"
#include "game/WinStatistics.h"
#include "persistence/GameDataLimits.h"

namespace {

constexpr float flyTime = 3.0f;
constexpr float flyStaggerInFoundation = 2.0f;
constexpr float flyStaggerBetweenFoundations = 0.5f;

void setValue(engine::SceneObject* popup, const char* path, const std::string& value) {
    engine::SceneObject* object = popup ? popup->find(path) : nullptr;
    if (auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr) text->setText(value);
}

void showMarker(engine::SceneObject* popup, const char* path, bool shown) {
    if (engine::SceneObject* marker = popup ? popup->find(path) : nullptr) marker->setActive(shown);
}

}  // namespace

void GameScript::Won() {
    setCardsAndPileDeckEnable(false);
    // Nothing is left to complete: the undo button takes its slot back.
    withdrawAutoComplete();
    const int bonus = winTimeBonus(actualTime);
    alterScore(bonus);
    gameState = GameState::gamewon;
    isGameWon = true;
    fillWinPopup(recordWinStatistics(*this));
    showWinPopup();
    showTimeBonus(bonus);
    WonAnimation();
    WinSound();
}

void GameScript::WonAnimation() {
    float foundationDelay = 0.0f;
    for (int f = 3; f >= 0; --f) {
        std::vector<Card*>& cards = suitPile[f]->cards;
        // Walked from the king down; the list stays reversed, the next deal empties it anyway.
        std::reverse(cards.begin(), cards.end());
        float cardDelay = foundationDelay;
        for (Card* card : cards) {
            const float z = card->gameobject->position().z - 1.0f;
            const engine::Vec3 target = landscape ? engine::Vec3{isRightHand ? 15.0f : -15.0f,
                                                                 static_cast<float>(random_.below(30) - 15), z}
                                                  : engine::Vec3{static_cast<float>(random_.below(40) - 20), -20.0f, z};
            engine::TweenOptions o;
            o.duration = flyTime;
            o.delay = cardDelay;
            o.ease = engine::Ease::InQuad;
            o.time = engine::TimeKind::Real;
            // Kept as the card's move, so the next deal ends the flight where the card stands.
            card->currentMove = engine_.tweens().move(*card->gameobject, target, std::move(o));
            cardDelay += flyStaggerInFoundation;
        }
        foundationDelay += flyStaggerBetweenFoundations;
    }
}

void GameScript::finishAutoCompleteBeforeQuit() {
    if (!autoCompleting) return;
    autoCompleteSteps_.cancel();
    autoCompleting = false;
    score = afterAutocompleteScore;
    move = afterAutocompleteMoves;
    actualTime = afterAutocompleteTime;
    if (vegasScoring) {
        vegasScore = afterAutocompleteVegasScore;
        if (vegasCumulative) vegasScoreCumulative = afterAutocompleteVegasScore;
    }
    gameState = GameState::gamewon;
    isGameWon = true;
    score = engine::addSaturating(score, winTimeBonus(actualTime), 0, persistence::kMaxCount);
    recordWinStatistics(*this);
    // Should the game go on after all (it only went to the background), the win dialog shows this result.
    fillWinPopup({});
}

void GameScript::fillWinPopup(const WinBests& bests) {
    engine::SceneObject* popup = winPopup ? winPopup : findSceneObject("winPopup");
    setValue(popup, "Time/Value", secondsToString(actualTime));
    setValue(popup, "Moves/Value", std::to_string(move));
    setValue(popup, "Score/Value", std::to_string(vegasScoring ? vegasScore : score));
    showMarker(popup, "Score/NewBest", bests.score);
    showMarker(popup, "Moves/NewBest", bests.moves);
    showMarker(popup, "Time/NewBest", bests.time);
}

void GameScript::showWinPopupOnResume() {
    if (gameState == GameState::gamewon && currentPopup == Popup::none) showWinPopup();
}
