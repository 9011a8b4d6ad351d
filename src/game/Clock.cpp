#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "persistence/GameDataLimits.h"

void GameScript::advanceClock(float deltaTime) {
    timer += deltaTime;
    if (timer <= timerInterval) return;
    timer -= timerInterval;
    // The clock waits for the player's first action, except in a resumed game.
    if (firstMove || gameDataLoaded) clockTick();
}

void GameScript::clockTick() {
    actualTime = engine::addSaturating(actualTime, 1, 0, persistence::kMaxClockSeconds);
    ++scoreTime;
    if (scoreTime >= persistence::kPenaltySeconds) {
        scoreTime = 0;
        score -= 5;
        if (score < 0) score = 0;
        UpdateScoreDisplay();
    }
    UpdateTimeDisplay();
}
