// The game clock: one tick a second of game time, and the time penalty of standard scoring.
#include <limits>

#include "engine/Engine.h"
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

double GameScript::untilNextFrameNeeded() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    const float scale = engine_.clock().timeScale();
    // Toast and clock both run on game time: frozen, they wait for whatever lets time run again.
    if (scale <= 0.0f) return never;
    if (toast.running()) return 0.0;
    if (gameState != GameState::playing || !(firstMove || gameDataLoaded)) return never;
    // The tick comes in the first frame that takes `timer` past the interval.
    return std::max(0.0, static_cast<double>(timerInterval - timer)) / scale;
}
