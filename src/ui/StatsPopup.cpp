// The statistics dialog's twelve values, per draw mode, and the two confirmed resets of the settings side:
// the statistics and the cumulative Vegas total.
#include <array>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"

namespace {

// A missing dialog, path or Text leaves the rest of the display to be filled as usual.
void setValue(engine::SceneObject* dialog, const std::string& path, const std::string& value) {
    engine::SceneObject* object = dialog ? dialog->find(path) : nullptr;
    if (auto* label = object ? object->getComponent<engine::ui::Text>() : nullptr) label->setText(value);
}

// Answers arrive from the platform's dialog, possibly after this controller has gone.
template <void (GameScript::*confirm)(bool)>
void answerWith(bool confirmed) {
    // The method is a template argument rather than a capture, so each instantiation is a plain
    // function that fits the callback's `void (*)(bool)` type. The controller is looked up when
    // the answer comes; if it is gone, the answer is dropped.
    if (GameScript* game = GameScript::instance()) (game->*confirm)(confirmed);
}

}  // namespace

// Rebuilds the whole dialog from the current fields, so it can be called after any change to them.
void GameScript::UpdateStatsDisplay() {
    struct Column {
        const char* path;
        std::array<int, 6> values;
    };
    const std::array<Column, 2> columns{{
        {"Stats1Card/", {gamesWon1, gamesPlayed1, bestScore1, bestVegasScore1, bestMoves1, bestTime1}},
        {"Stats3Card/", {gamesWon3, gamesPlayed3, bestScore3, bestVegasScore3, bestMoves3, bestTime3}},
    }};
    // These names pair by position with the first five values of a column. The sixth value, the
    // best time, is left out because it goes through secondsToString; a new counter has to keep
    // both orders alike.
    static constexpr std::array<const char*, 5> counters{"GamesWon", "GamesPlayed", "BestScore", "BestVegasScore",
                                                         "BestMoves"};
    for (const Column& column : columns) {
        for (std::size_t i = 0; i < counters.size(); ++i)
            setValue(statsPopup, std::string(column.path) + counters[i], std::to_string(column.values[i]));
        setValue(statsPopup, std::string(column.path) + "BestTime", secondsToString(column.values[5]));
    }
    for (const int draw : {1, 3}) {
        const std::string path = draw == 1 ? "Stats1Card/" : "Stats3Card/";
        setValue(statsPopup, path + "WinStreak", std::to_string(streaks.of(draw).current));
        setValue(statsPopup, path + "BestWinStreak", std::to_string(streaks.of(draw).best));
    }
}

void GameScript::askToReset(const char* messageKey, void (*answer)(bool)) {
    engine_.confirmation().ask({text("RESET"), text(messageKey), "OK", text("CANCEL")}, answer);
}

void GameScript::ResetVegasScore() {
    askToReset("RESET_VEGAS_SCORE", answerWith<&GameScript::ConfirmResetVegasCumulativeScore>);
}

// With a cumulative game running, the total restarts from that game's own result. For example, a
// score of 130 that includes 100 carried over becomes 30, the total becomes 30 and the carried
// part 0. Otherwise just the total is cleared.
void GameScript::ConfirmResetVegasCumulativeScore(bool result) {
    if (!result) return;
    vegasScoreCumulative = 0;
    // The subtraction has to come before previousVegasScoreCumulative is cleared, or the carried
    // part would stay in the score.
    if (vegasCumulative) {
        // The running game keeps only its own result.
        vegasScore -= previousVegasScoreCumulative;
        vegasScoreCumulative = vegasScore;
        previousVegasScoreCumulative = 0;
    }
    UpdateScoreDisplay();
}

void GameScript::ResetStats() { askToReset("RESET_SCORES", answerWith<&GameScript::ConfirmResetScores>); }

void GameScript::ConfirmResetScores(bool result) {
    if (!result) return;
    // The list holds addresses, so the loop clears the members themselves and not copies of them.
    for (int* value : {&gamesWon1, &gamesPlayed1, &bestScore1, &bestVegasScore1, &bestMoves1, &bestTime1, &gamesWon3,
                       &gamesPlayed3, &bestScore3, &bestVegasScore3, &bestMoves3, &bestTime3})
        *value = 0;
    streaks.reset(engine_.preferences());
    UpdateStatsDisplay();
}
