// What a won game adds to the statistics of its draw mode, and the time bonus it earns.
#pragma once

class GameScript;

// Which results of the won game beat the stored bests.
struct WinBests {
    bool score = false;
    bool moves = false;
    bool time = false;
};

// 700000 / seconds, fraction dropped; a clock of 0 earns nothing.
int winTimeBonus(int seconds);

// Counts the win in the set of the game's draw mode (draw one, else draw three) and stores each result that beats
// its best: the score of the game's scoring mode (an equal score is no new best), fewer moves, a shorter time
// (a best of 0 means none is stored yet). The draw mode's win streak grows by one.
WinBests recordWinStatistics(GameScript& game);
