/*
 * Connects the game to its host: options are checked and stored first, start then builds the texts
 * and the GameScript from them, and the automation commands act on that game. Since game_ exists
 * only after start, the commands' steps must not run earlier.
 */
#include "game/SolitaireGame.h"

#include <nlohmann/json.hpp>

#include "app/AutomationCommands.h"
#include "engine/Engine.h"
#include "engine/Log.h"

// Returns an error text, or an empty string on success. Options are stored only after every check
// has passed, so a refused set leaves the earlier one in place.
std::string SolitaireGame::applyOptions(const app::GameOptions& options) {
    if (!options.deal.empty()) {
        if (const std::string problem = GameScript::validateGameCode(options.deal); !problem.empty())
            return "--deal: " + problem;
    }
    if (options.draw && *options.draw != 1 && *options.draw != 3) return "--draw needs 1 or 3";
    if (!options.scoring.empty() && options.scoring != "standard" && options.scoring != "vegas" &&
        options.scoring != "cumulative")
        return "--scoring needs standard, vegas or cumulative";
    if (!options.debugDeal.empty()) return "--debug-deal: this build has no developer deals yet";
    options_ = options;
    return {};
}

void SolitaireGame::start(engine::Engine& engine) {
    // A given seed makes the random sequence repeatable; otherwise the clock supplies one.
    const std::uint64_t seed = options_.seed ? *options_.seed : GameRandom::clockSeed();
    try {
        localization_ = std::make_unique<ui::LocalizationManager>(engine.options().assetDir, engine.device().languages);
        if (const auto language = localization_->deviceLanguage()) localization_->setLanguage(*language);
    } catch (const ui::LocalizationError& e) {
        // Missing texts do not stop the game; it goes on with keys in their place.
        engine::log::warning(std::string("Interface texts unavailable, showing their keys: ") + e.what());
    }
    game_ = std::make_unique<GameScript>(engine, seed);
    game_->localization = localization_.get();
    if (options_.draw) game_->cardsToDrawNext = *options_.draw;
    if (!options_.scoring.empty()) {
        // "vegas" sets only the first flag, "cumulative" sets both and "standard" clears both.
        // With no option given, neither is touched.
        game_->vegasScoringNext = options_.scoring != "standard";
        game_->vegasCumulativeNext = options_.scoring == "cumulative";
    }
    if (!options_.deal.empty()) game_->dealGameCode(options_.deal);
    game_->start();
}

void SolitaireGame::dump(nlohmann::json& out) const {
    // Before start there is no game, and the output is left as it came.
    if (!game_) return;
    out.update(game_->dumpState());
}

void SolitaireGame::addCommands(app::AutomationCommands& commands) {
    commands.add("hand", "hand left|right", [this](app::ScriptArguments& a) -> app::AutomationStep {
        const std::string hand = a.word("HAND");
        if (hand != "left" && hand != "right") throw app::ScriptError("hand takes left or right, not \"" + hand + "\"");
        // The word is checked while the command is parsed and only the resulting flag is kept for
        // the step, so a wrong hand is reported before the step exists.
        return [this, right = hand == "right"](app::AutomationContext&) { game_->changeHand(right); };
    });
    commands.add("newgame", "newgame", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->resetGame(true); };
    });
    commands.add("replay", "replay", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->resetGame(false); };
    });
}
