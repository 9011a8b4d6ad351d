/*
 * Changes the counters of the game within fixed limits and refreshes the matching text after each
 * change. Standard points and moves stop at 0, while Vegas money may go negative.
 */
#include <string>

#include "cards/pileDeck.h"
#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "persistence/GameDataLimits.h"

void GameScript::alterScore(int _score) {
    score = engine::addSaturating(score, _score, 0, persistence::kMaxCount);
    UpdateScoreDisplay();
}

void GameScript::alterScoreVegas(int _score) {
    // Does nothing outside Vegas scoring.
    if (!vegasScoring) return;
    if (vegasCumulative) {
        vegasScoreCumulative = engine::addSaturating(vegasScoreCumulative, _score, -persistence::kMaxCount,
                                                     persistence::kMaxCount);
        // In cumulative play the running total is the value that changes; vegasScore mirrors it
        // for the display.
        vegasScore = vegasScoreCumulative;
    } else {
        vegasScore = engine::addSaturating(vegasScore, _score, -persistence::kMaxCount, persistence::kMaxCount);
    }
    UpdateScoreDisplay();
}

void GameScript::alterMove(int _move) {
    move = engine::addSaturating(move, _move, 0, persistence::kMaxCount);
    UpdateMoveDisplay();
}

void GameScript::alterVegasWaste(int value) {
    vegasWaste += value;
    // The picture of the empty stock tells whether another turn-over is left: a cross appears at 0
    // or below.
    deckPile->UpdateTexture(vegasWaste > 0 ? "Textures/Piles/emptyPileDeck" : "Textures/Piles/emptyPileDeckCross");
}

// Minutes are padded below 600 seconds and never wrap into hours: 65 gives "01:05", 600 gives
// "10:00" and 6000 gives "100:00".
std::string GameScript::secondsToString(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void GameScript::UpdateScoreDisplay() {
    scoreText = text("SCORE") + ": " + (vegasScoring ? std::to_string(vegasScore) + "$" : std::to_string(score));
    showText(scoreDisplay, scoreText);
}

void GameScript::UpdateMoveDisplay() {
    moveText = text("MOVE") + ": " + std::to_string(move);
    showText(moveDisplay, moveText);
}

void GameScript::UpdateTimeDisplay() {
    timeText = text("TIME") + ": " + secondsToString(actualTime);
    showText(timeDisplay, timeText);
}
