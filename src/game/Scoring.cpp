// Score, Vegas score, move count and the redeal marker, with the texts of the three displays.
#include <string>

#include "cards/pileDeck.h"
#include "game/GameScript.h"

void GameScript::alterScore(int _score) {
    score += _score;
    if (score < 0) score = 0;
    UpdateScoreDisplay();
}

void GameScript::alterScoreVegas(int _score) {
    if (!vegasScoring) return;
    if (vegasCumulative) {
        vegasScoreCumulative += _score;
        vegasScore = vegasScoreCumulative;
    } else {
        vegasScore += _score;
    }
    UpdateScoreDisplay();
}

void GameScript::alterMove(int _move) {
    move += _move;
    UpdateMoveDisplay();
}

void GameScript::alterVegasWaste(int value) {
    vegasWaste += value;
    deckPile->UpdateTexture(vegasWaste > 0 ? "Textures/Piles/emptyPileDeck" : "Textures/Piles/emptyPileDeckCross");
}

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
