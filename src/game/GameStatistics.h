// The twelve statistics, six per draw mode; a deal counts one game played. The win streaks and the daily deal's
// record beside them are kept in the preference store, not in the saved game.
#pragma once

#include "game/DailyDeal.h"
#include "game/WinStreaks.h"

struct GameStatistics {
    int gamesWon1 = 0, gamesPlayed1 = 0, bestScore1 = 0, bestVegasScore1 = 0, bestMoves1 = 0, bestTime1 = 0;
    int gamesWon3 = 0, gamesPlayed3 = 0, bestScore3 = 0, bestVegasScore3 = 0, bestMoves3 = 0, bestTime3 = 0;
    // Consecutive games won per draw mode (game/WinStreaks.cpp).
    WinStreaks streaks;
    // Days played and won with the daily deal, and the run of days won.
    DailyRecord dailyRecord;
};
