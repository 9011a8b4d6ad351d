#include "app/SolitaireGame.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/AutomationCommands.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "app/TouchCommands.h"

namespace {

bool isDebugDeal(const std::string& name) {
    const auto& names = GameScript::debugDealNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string SolitaireGame::applyOptions(const app::GameOptions& options) {
    if (!options.deal.empty()) {
        if (const std::string problem = GameScript::validateGameCode(options.deal); !problem.empty())
            return "--deal: " + problem;
    }
    if (options.draw && *options.draw != 1 && *options.draw != 3) return "--draw needs 1 or 3";
    if (!options.scoring.empty() && options.scoring != "standard" && options.scoring != "vegas" &&
        options.scoring != "cumulative")
        return "--scoring needs standard, vegas or cumulative";
    if (!options.debugDeal.empty() && !isDebugDeal(options.debugDeal))
        return "--debug-deal needs autocomplete, pileplacement, normalheight or maxheight";
    options_ = options;
    return {};
}

void SolitaireGame::start(engine::Engine& engine) {
    const std::uint64_t seed = options_.seed ? *options_.seed : GameRandom::clockSeed();
    try {
        // The game chooses the language with its first pass over the interface texts.
        localization_ = std::make_unique<ui::LocalizationManager>(engine.options().assetDir, engine.device().languages);
    } catch (const ui::LocalizationError& e) {
        engine::log::warning(std::string("Interface texts unavailable, showing their keys: ") + e.what());
    }
    game_ = std::make_unique<GameScript>(engine, seed);
    game_->localization = localization_.get();
    // The choices are the first deal's; a resumed game keeps its own and they apply from the next deal.
    applyNextGameChoices();
    if (!options_.deal.empty()) game_->dealGameCode(options_.deal);
    game_->start();
    applyNextGameChoices();
    if (!options_.debugDeal.empty()) game_->playDebugDeal(options_.debugDeal);
    const auto leaving = [this] {
        if (game_) game_->saveOnLeaving();
    };
    engine.onPause(leaving);
    engine.onQuit(leaving);
    engine.onResume([this] {
        if (game_) game_->onApplicationResume();
    });
}

void SolitaireGame::applyNextGameChoices() {
    if (options_.draw) game_->cardsToDrawNext = *options_.draw;
    if (!options_.scoring.empty()) {
        game_->vegasScoringNext = options_.scoring != "standard";
        game_->vegasCumulativeNext = options_.scoring == "cumulative";
    }
}

void SolitaireGame::dump(nlohmann::json& out) const {
    if (!game_) return;
    out.update(game_->dumpState());
}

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
    commands.add("replay", "replay", [this](app::ScriptArguments&) -> app::AutomationStep {
        return [this](app::AutomationContext&) { game_->resetGame(false); };
    });
    commands.add("debugdeal", "debugdeal autocomplete|pileplacement|normalheight|maxheight",
                 [this](app::ScriptArguments& a) -> app::AutomationStep {
                     const std::string name = a.word("NAME");
                     if (!isDebugDeal(name)) throw app::ScriptError("no developer deal \"" + name + "\"");
                     return [this, name](app::AutomationContext&) { game_->playDebugDeal(name); };
                 });
}
