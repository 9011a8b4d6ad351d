// The counters of the game in play: scores, moves, the clock, the undo allowance and the cards' counts.
#pragma once

struct GameCounters {
    int score = 0;
    int move = 0;
    int actualTime = 0;
    int scoreTime = 0;
    int vegasScore = 0;
    int vegasScoreCumulative = 0;
    int previousVegasScoreCumulative = 0;
    // Game time gathered towards the next clock tick, and the tick's length.
    float timer = 0.0f;
    float timerInterval = 1.0f;
    int nbHiddenCards = 0;
    int nbVisibleCardOnWaste = 0;
    int undo = 5;
    int undoMoveCount = 0;
    // The Vegas redeal marker.
    int vegasWaste = 0;
    // What an auto-complete run will have made of the clock, the moves and the two scores when its last card lands.
    int afterAutocompleteTime = 0;
    int afterAutocompleteMoves = 0;
    int afterAutocompleteScore = 0;
    int afterAutocompleteVegasScore = 0;
};
