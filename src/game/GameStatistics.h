// The twelve statistics, six per draw mode; a deal counts one game played.
#pragma once

struct GameStatistics {
    int gamesWon1 = 0, gamesPlayed1 = 0, bestScore1 = 0, bestVegasScore1 = 0, bestMoves1 = 0, bestTime1 = 0;
    int gamesWon3 = 0, gamesPlayed3 = 0, bestScore3 = 0, bestVegasScore3 = 0, bestMoves3 = 0, bestTime3 = 0;
};
