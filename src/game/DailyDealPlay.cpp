// Dealing the daily deal, recording its days, and knowing it again in a resumed game.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/DailyDeal.h"
#include "game/GameScript.h"
#include "game/SolverController.h"
#include "persistence/PreferenceKeys.h"

std::string GameScript::dailyDay() const {
    return dailyDate.empty() ? dailyDeal::dayText(dailyDeal::today()) : dailyDate;
}

// Runs once when the solver already has the day's deal, otherwise twice: the first call asks for
// it and returns, and the callback calls again when it is found.
void GameScript::playDailyDeal() {
    const std::string day = dailyDay();
    // The settings for the next game are used because resetGame makes them the current ones before
    // the cards are dealt.
    const auto code = solver->dailyDeal(day, cardsToDrawNext, vegasScoringNext);
    if (!code) {
        dailyPending = true;
        solver->dailyDealFound = [this] {
            // resetGame clears dailyPending, so a deal found after the player has started another
            // game doesn't replace that game.
            if (!dailyPending) return;
            dailyPending = false;
            playDailyDeal();
        };
        solver->askDailyDeal(day, cardsToDrawNext, vegasScoringNext);
        if (currentPopup == Popup::newgame) hideNewGame(true);
        return;
    }
    dailyPending = false;
    arrangeCardListWithGameCode(*code);
    resetGame(false);
    dailyInPlay = day;
    dailyRecord.played(engine_.preferences(), day);
    // gameCode is rebuilt inside resetGame, so this has to follow it.
    persistence::preferences::dailyGame.write(engine_.preferences(), day + " " + gameCode);
    solver->dailyDealt();
}

void GameScript::recallDailyDeal() {
    dailyRecord.read(engine_.preferences());
    const std::string saved = persistence::preferences::dailyGame.read(engine_.preferences()).value_or("");
    // The saved text is a ten-character day, a space and the code, so 11 + 104 = 115 characters
    // for a full deck. Testing the length first keeps substr(11) from throwing on a shorter text.
    if (gameDataLoaded && saved.size() == 11 + gameCode.size() && saved.substr(11) == gameCode &&
        dailyDeal::parseDay(saved.substr(0, 10)))
        dailyInPlay = saved.substr(0, 10);
}

void GameScript::addDailyState(nlohmann::json& state) const {
    const std::string day = dailyDay();
    const DailyRecord& r = dailyRecord;
    state["daily"] = {{"day", day},
                      {"inPlay", dailyInPlay},
                      {"ready", solver->dailyDeal(day, cardsToDrawNext, vegasScoringNext).has_value()},
                      {"daysPlayed", r.daysPlayed()},
                      {"daysWon", r.daysWon()},
                      {"streak", r.streakOn(day)},
                      {"bestStreak", r.bestStreak()},
                      {"lastWon", r.lastWon()}};
}
