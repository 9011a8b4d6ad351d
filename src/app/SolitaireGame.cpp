/*
 * Connects the application shell to the game: it checks the command-line choices, builds the game
 * and its services, adds script commands and reports state. The calls build on each other:
 * applyOptions stores the choices, start reads them to create the game, and startServices, called
 * from start, adds the alarms, the reminders and, given a server, the online check. Script steps
 * and engine callbacks hold a pointer to this object and reach the game through it, so it has to
 * outlive them.
 */
#include "app/SolitaireGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AutomationCommands.h"
#include "app/AutomationContext.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "app/TouchCommands.h"
#include "game/SolverBridge.h"
#include "game/SolverController.h"
#include "input/SolverStepPlay.h"
#include "solver/Solver.h"
#include "outbound/OutboundSettings.h"
#include "persistence/PreferenceKeys.h"

namespace {

bool isDebugDeal(const std::string& name) {
    const auto& names = GameScript::debugDealNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Returns the first problem as text, or an empty string when everything is accepted. The options
// are stored only after the last check, so a refused set leaves the earlier ones in place.
std::string SolitaireGame::applyOptions(const app::GameOptions& options) {
    if (!options.deal.empty()) {
        if (const std::string problem = GameScript::validateGameCode(options.deal); !problem.empty())
            return "--deal: " + problem;
    }
    // Draw and scoring are checked here as well as in the command-line parser, so a new choice has
    // to be allowed in both places.
    if (options.draw && *options.draw != 1 && *options.draw != 3) return "--draw needs 1 or 3";
    if (!options.scoring.empty() && options.scoring != "standard" && options.scoring != "vegas" &&
        options.scoring != "cumulative")
        return "--scoring needs standard, vegas or cumulative";
    if (!options.debugDeal.empty() && !isDebugDeal(options.debugDeal))
        return "--debug-deal needs autocomplete, pileplacement, normalheight or maxheight";
    options_ = options;
    return {};
}

// The order matters: settings the first deal depends on go in before game_->start(), while the
// solver switches, the services and a developer deal follow once the game is running.
void SolitaireGame::start(engine::Engine& engine) {
    const std::uint64_t seed = options_.seed ? *options_.seed : GameRandom::clockSeed();
    try {
        // The game chooses the language with its first pass over the interface texts.
        localization_ = std::make_unique<ui::LocalizationManager>(engine.options().assetDir, engine.device().languages);
    } catch (const ui::LocalizationError& e) {
        // A failure here is not fatal: localization_ stays null, and the game is given that null
        // pointer below.
        engine::log::warning(std::string("Interface texts unavailable, showing their keys: ") + e.what());
    }
    game_ = std::make_unique<GameScript>(engine, seed);
    // The game gets a plain pointer while this object keeps ownership, so localization_ must not
    // be replaced while the game uses it.
    game_->localization = localization_.get();
    game_->solver->setDeterministic(options_.scripted);
    game_->dailyDate = options_.date;
    // The choices are the first deal's; a resumed game keeps its own and they apply from the next deal.
    applyNextGameChoices();
    if (!options_.deal.empty()) game_->dealGameCode(options_.deal);
    outbound::applyOutboundSettings(*game_, engine.preferences(), engine.options().assetDir);
    game_->start();
    // Set a second time so that the command line's values hold for the next deal, whatever start()
    // left in these fields.
    applyNextGameChoices();
    // Both switches are optional values: one that was not given leaves the game's own setting
    // alone, which differs from "off".
    if (options_.solverIndicator) game_->solver->setIndicator(*options_.solverIndicator);
    if (options_.winnableDeals) game_->solver->setWinnableDeals(*options_.winnableDeals);
    game_->showSolverChoices();
    startServices(engine);
    if (!options_.debugDeal.empty()) game_->playDebugDeal(options_.debugDeal);
    // Pausing and quitting share this one handler. It captures this object and tests game_ when
    // called, not when registered.
    const auto leaving = [this] {
        if (game_) game_->saveOnLeaving();
    };
    engine.onPause(leaving);
    engine.onQuit(leaving);
    engine.onResume([this] {
        if (game_) game_->onApplicationResume();
    });
}

void SolitaireGame::startServices(engine::Engine& engine) {
    engine_ = &engine;
    alarm_ = std::make_unique<notifications::Alarm>(engine.preferences(), engine.notifications(),
                                                    [] { return engine::WallClock::now(); });
    // Built on the alarm created just above, so the alarm must exist first and stay alive as long
    // as this does.
    reminders_ = std::make_unique<notifications::VelmoraAlarm>(*alarm_);
    engine.addFrameCallback([this, &engine] { showDueReminders(engine); });
    std::string server = options_.gameDataUrl;
    // The command line wins over the stored preference. If both are empty, online_ stays null, and
    // the code that uses it tests for that.
    if (server.empty()) server = persistence::preferences::gameDataUrl.read(engine.preferences()).value_or("");
    if (server.empty()) return;
    online_ = std::make_unique<online::OnlineGameData>(*game_, engine, server);
    online_->loadOnlineGameData();
}

void SolitaireGame::showDueReminders(engine::Engine& engine) {
    // Once a second of real time is often enough for a reminder.
    if (engine.clock().realTime() < nextReminderCheck_) return;
    // Measured from now and not from the previous due time, so after a long pause there is one
    // check, not a burst of late ones.
    nextReminderCheck_ = engine.clock().realTime() + 1.0;
    // The limit above uses the engine's clock, but what is due is decided by wall-clock time. A
    // reminder without a title shows its text alone, without the colon.
    for (const engine::Notification& due : engine.notifications().takeDue(engine::WallClock::now()))
        game_->showToast(due.title.empty() ? due.text : due.title + ": " + due.text, 4);
}

void SolitaireGame::applyNextGameChoices() {
    if (options_.draw) game_->cardsToDrawNext = *options_.draw;
    if (!options_.scoring.empty()) {
        // The three names map onto two flags: standard clears both, vegas sets the first only, and
        // cumulative sets both.
        game_->vegasScoringNext = options_.scoring != "standard";
        game_->vegasCumulativeNext = options_.scoring == "cumulative";
    }
}

void SolitaireGame::dump(nlohmann::json& out) const {
    // Before start there is no game, and the dump is left as it was. servicesState relies on this
    // test, as it uses game_ unchecked.
    if (!game_) return;
    out.update(game_->dumpState());
    if (engine_) out["services"] = servicesState(*engine_);
}

void SolitaireGame::playSolverLine(app::AutomationContext& context, int steps) {
    // The search is bounded by two million nodes and a table of 64 MiB (64 shifted left by 20 is
    // 67108864 bytes).
    solver::Limits limits;
    limits.nodes = 2'000'000;
    limits.tableBytes = std::size_t{64} << 20;
    const solver::Result result = solver::Solver().solve(SolverBridge::tableOf(*game_), limits);
    // Any verdict but a win stops the script, before a single card has moved.
    if (result.verdict != solver::Verdict::won)
        throw std::runtime_error(std::string("playsolver: the solver has no winning line here (") +
                                 solver::verdictName(result.verdict) + ")");
    // Zero means the whole line. With a line of 120 steps, 5 plays 5 and 200 plays 120.
    const std::size_t count = steps > 0 ? std::min<std::size_t>(steps, result.line.size()) : result.line.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A player who plays on after the auto-complete question has answered it no.
        if (game_->currentPopup == GameScript::Popup::autocomplete) game_->hideAutoCompletePopup();
        // The line was worked out for the table as it stood at the start, so a refused step ends
        // the replay. Steps already made stay made; the message counts from 1.
        if (!playSolverStep(*game_, result.line[i]))
            throw std::runtime_error("playsolver: step " + std::to_string(i + 1) + " is not allowed here");
        // A quarter of a second per step, as a quick player would take.
        context.advanceFrames(15);
    }
}

// Waits in real time on the steady clock, which changes to the system time do not disturb. It
// returns at once without an online check, and running out of time is no error.
void SolitaireGame::waitForOnlineCheck(app::AutomationContext& context, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (online_ && online_->running() && std::chrono::steady_clock::now() < end) {
        // No frames are advanced in this loop, so the web client is polled here to let its answers
        // arrive.
        context.engine().web().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

nlohmann::json SolitaireGame::servicesState(engine::Engine& engine) const {
    nlohmann::json state;
    state["online"] = {{"running", online_ && online_->running()},
                       {"onlineGameDataDone", game_->onlineGameDataDone},
                       {"hasInternet", game_->hasInternet},
                       {"updateLink", game_->updateLink}};
    // Only the recording opener keeps a list to report; with another kind the cast gives null and
    // the key is left out.
    if (const auto* urls = dynamic_cast<const engine::RecordingUrlOpener*>(&engine.urls()))
        state["openedUrls"] = urls->opened();
    // Needs two things: a recording share sheet and at least one share made so far.
    if (const auto* sheet = dynamic_cast<const engine::RecordingShareSheet*>(&engine.shareSheet());
        sheet && sheet->last())
        state["lastShare"] = {
            {"title", sheet->last()->title}, {"text", sheet->last()->text}, {"address", sheet->last()->address}};
    state["ratePanels"] = {{"stars", game_->ratePopupStars && game_->ratePopupStars->activeSelf()},
                           {"done", game_->ratePopupDone && game_->ratePopupDone->activeSelf()}};
    state["alarmCount"] = alarm_ ? alarm_->AlarmCount() : 0;
    return state;
}

// Each command has two stages: the outer lambda checks the arguments while the script is parsed,
// and the inner one runs later. game_ is read only in the inner one, so commands can be added
// before start has created the game.
void SolitaireGame::addCommands(app::AutomationCommands& commands) {
    addTouchCommands(commands);
    commands.add("hand", "hand left|right", [this](app::ScriptArguments& a) -> app::AutomationStep {
        const std::string hand = a.word("HAND");
        if (hand != "left" && hand != "right") throw app::ScriptError("hand takes left or right, not \"" + hand + "\"");
        return [this, right = hand == "right"](app::AutomationContext&) { game_->changeHand(right); };
    });
    commands.add("newgame", "newgame", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->resetGame(true); };
    });
    // Makes the same call as newgame and differs only in the flag.
    commands.add("replay", "replay", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->resetGame(false); };
    });
    commands.add("dailydeal", "dailydeal", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->playDailyDeal(); };
    });
    commands.add("waitonline", "waitonline SECONDS", [this](app::ScriptArguments& a) -> app::AutomationStep {
        const double seconds = a.number("SECONDS");
        if (seconds < 0.0 || seconds > 600.0) throw app::ScriptError("SECONDS must lie between 0 and 600");
        return [this, seconds](app::AutomationContext& c) { waitForOnlineCheck(c, seconds); };
    });
    commands.add("waitsolver", "waitsolver SECONDS", [this](app::ScriptArguments& a) -> app::AutomationStep {
        const double seconds = a.number("SECONDS");
        if (seconds < 0.0 || seconds > 600.0) throw app::ScriptError("SECONDS must lie between 0 and 600");
        return [this, seconds](app::AutomationContext&) {
            // Fractions of a second survive down to milliseconds: 0.25 becomes 250, and anything
            // finer is cut off.
            const auto limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
            // Running out of time is logged and the script goes on, so later steps may meet a
            // solver that is still searching.
            if (!game_->solver->settle(limit)) engine::log::warning("waitsolver: the solver is still searching");
        };
    });
    commands.add("playsolver", "playsolver STEPS", [this](app::ScriptArguments& a) -> app::AutomationStep {
        const double steps = a.number("STEPS");
        // The range is tested before the cast, which keeps the cast within int. A fraction such as
        // 2.5 becomes 2, no longer equals itself and is refused.
        if (steps < 0.0 || steps > 10000.0 || steps != static_cast<int>(steps))
            throw app::ScriptError("STEPS must be a whole number from 0 (the whole line) to 10000");
        return [this, steps](app::AutomationContext& c) { playSolverLine(c, static_cast<int>(steps)); };
    });
    commands.add("debugdeal", "debugdeal autocomplete|pileplacement|normalheight|maxheight",
                 [this](app::ScriptArguments& a) -> app::AutomationStep {
                     const std::string name = a.word("NAME");
                     // Checked while parsing, against the same list as --debug-deal, so a wrong
                     // name is reported with its line before the script starts.
                     if (!isDebugDeal(name)) throw app::ScriptError("no developer deal \"" + name + "\"");
                     return [this, name](app::AutomationContext&) { game_->playDebugDeal(name); };
                 });
}
