// Dealing the daily deal, recording its days, and knowing it again in a resumed game.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "game/DailyDeal.h"
#include "game/GameScript.h"
#include "game/SolverController.h"
#include "persistence/PreferenceKeys.h"

std::string GameScript::dailyDay() const {
    return daily.dateOverride.empty() ? dailyDeal::dayText(dailyDeal::today()) : daily.dateOverride;
}

void GameScript::playDailyDeal() {
    const std::string day = dailyDay();
    const auto code = solver->dailyDeal(day, cardsToDrawNext, vegasScoringNext);
    if (!code) {
        daily.pending = true;
        solver->dailyDealFound = [this] {
            if (!daily.pending) return;
            daily.pending = false;
            playDailyDeal();
        };
        solver->askDailyDeal(day, cardsToDrawNext, vegasScoringNext);
        if (currentPopup == Popup::newgame) hideNewGame(true);
        return;
    }
    daily.pending = false;
    arrangeCardListWithGameCode(*code);
    resetGame(false);
    daily.inPlay = day;
    daily.record.played(engine_.preferences(), day);
    persistence::preferences::dailyGame.write(engine_.preferences(), day + " " + gameCode);
    solver->dailyDealt();
}

void GameScript::recallDailyDeal() {
    daily.record.read(engine_.preferences());
    const std::string saved = persistence::preferences::dailyGame.read(engine_.preferences()).value_or("");
    if (gameDataLoaded && saved.size() == 11 + gameCode.size() && saved.substr(11) == gameCode &&
        dailyDeal::parseDay(saved.substr(0, 10)))
        daily.inPlay = saved.substr(0, 10);
}

void GameScript::addDailyState(nlohmann::json& state) const {
    const std::string day = dailyDay();
    const DailyRecord& r = daily.record;
    state["daily"] = {{"day", day},
                      {"inPlay", daily.inPlay},
                      {"ready", solver->dailyDeal(day, cardsToDrawNext, vegasScoringNext).has_value()},
                      {"daysPlayed", r.daysPlayed()},
                      {"daysWon", r.daysWon()},
                      {"streak", r.streakOn(day)},
                      {"bestStreak", r.bestStreak()},
                      {"lastWon", r.lastWon()}};
}
