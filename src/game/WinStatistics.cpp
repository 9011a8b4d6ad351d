/*
 * Turns a finished game into stored statistics and computes its time bonus. Both ways of winning,
 * Won and finishAutoCompleteBeforeQuit, add the bonus to the score before they call
 * recordWinStatistics, so the best score includes it. The returned flags decide which new-best
 * markers the win dialog shows.
 */
#include "game/WinStatistics.h"

#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "persistence/GameDataLimits.h"

namespace {

constexpr int timeBonusNumerator = 700000;

// Holds references, so writing through it changes the game's own counters; it must not outlive the
// game.
struct DrawModeStatistics {
    int& gamesWon;
    int& bestScore;
    int& bestVegasScore;
    int& bestMoves;
    int& bestTime;
};

DrawModeStatistics statisticsOf(GameStatistics& s, int cardsToDraw) {
    if (cardsToDraw == 1) return {s.gamesWon1, s.bestScore1, s.bestVegasScore1, s.bestMoves1, s.bestTime1};
    return {s.gamesWon3, s.bestScore3, s.bestVegasScore3, s.bestMoves3, s.bestTime3};
}

// Stores `value` when `better` says it beats `best`.
bool storeIfBetter(int& best, int value, bool better) {
    if (better) best = value;
    return better;
}

}  // namespace

// The zero test avoids a division by zero. 120 seconds earn 5833, and above 700000 seconds the
// bonus is 0.
int winTimeBonus(int seconds) { return seconds != 0 ? timeBonusNumerator / seconds : 0; }

WinBests recordWinStatistics(GameScript& game) {
    DrawModeStatistics stats = statisticsOf(game, game.cardsToDraw);
    stats.gamesWon = engine::addSaturating(stats.gamesWon, 1, 0, persistence::kMaxCount);
    game.streaks.won(game.engine().preferences(), game.cardsToDraw);
    if (!game.dailyInPlay.empty()) game.dailyRecord.won(game.engine().preferences(), game.dailyInPlay);
    WinBests bests;
    if (game.vegasScoring)
        bests.score = storeIfBetter(stats.bestVegasScore, game.vegasScore, game.vegasScore > stats.bestVegasScore);
    else bests.score = storeIfBetter(stats.bestScore, game.score, game.score > stats.bestScore);
    // The zero test lets the first win count: with a best of 0, 130 moves are stored, and a later
    // 130 is no new best.
    bests.moves = storeIfBetter(stats.bestMoves, game.move, stats.bestMoves == 0 || game.move < stats.bestMoves);
    bests.time = storeIfBetter(stats.bestTime, game.actualTime,
                               stats.bestTime == 0 || game.actualTime < stats.bestTime);
    return bests;
}
