// Where the deal in play stands: its code and phase, the flags a deal resets and the hint search's results.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/HintMove.h"

struct DealState {
    std::string gameCode;
    GameState gameState = GameState::playing;
    bool distributing = false;
    bool gameDataLoaded = false;
    bool firstMove = false;
    bool needFirstInit = true;
    // The stored video advertisement countdown, read at the scene start.
    int videoAdsDecount = 0;

    // ---- Flags the deal resets: no-more-moves, the Vegas warning, the win and auto-complete ----
    bool noMoreMove = false;
    bool possibleNoMoreMove = false;
    bool vegasWarningActivated = false;
    bool isGameWon = false;
    bool autoCompleting = false;
    bool hintCancelled = false;
    // The hint search's results and its look-ahead counters.
    std::vector<HintMove> hintMoveList;
    int emptySpaceBeforeReverseFoundationCheck = 0;
    int kingSpaceBeforeReverseFoundationCheck = 0;
    // Asked when auto-complete becomes possible with its question; the auto-complete dialog sets it.
    std::function<void()> showAutoCompleteQuestion;

    // ---- The daily deal ----
    // The day of the deal in play, "YYYY-MM-DD", when it is a daily deal (a replay keeps it); else empty.
    std::string dailyInPlay;
    // The day the run takes as today (--date); empty: the device's local date.
    std::string dailyDate;
    // A tap on the daily deal waits for the solver to find it.
    bool dailyPending = false;
};
