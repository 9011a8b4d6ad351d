// The winning's part of the automation state dump: the auto-complete offer and run, and the statistics by name.
#include <nlohmann/json.hpp>

#include "game/GameScript.h"

// Adds its keys to the object the caller passes in and changes nothing in the game.
void GameScript::addWinState(nlohmann::json& state) const {
    state["autoCompleteButtonShown"] = isAutoCompleteButtonShown();
    state["autoCompleting"] = autoCompleting;
    // These four are written whether or not a run is on, so read them together with
    // autoCompleting; finishAutoCompleteBeforeQuit takes its results from them.
    state["afterAutocompleteTime"] = afterAutocompleteTime;
    state["afterAutocompleteMoves"] = afterAutocompleteMoves;
    state["afterAutocompleteScore"] = afterAutocompleteScore;
    state["afterAutocompleteVegasScore"] = afterAutocompleteVegasScore;
    state["isGameWon"] = isGameWon;
    // Assigns a whole new object, so an earlier "statistics" entry is replaced, not merged.
    state["statistics"] = {
        {"gamesWon1", gamesWon1},   {"gamesPlayed1", gamesPlayed1},
        {"bestScore1", bestScore1}, {"bestVegasScore1", bestVegasScore1},
        {"bestMoves1", bestMoves1}, {"bestTime1", bestTime1},
        {"gamesWon3", gamesWon3},   {"gamesPlayed3", gamesPlayed3},
        {"bestScore3", bestScore3}, {"bestVegasScore3", bestVegasScore3},
        {"bestMoves3", bestMoves3}, {"bestTime3", bestTime3},
    };
}
