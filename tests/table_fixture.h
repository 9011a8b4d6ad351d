// A headless engine with a started game, for the table tests: frames, screen changes and pile lookups.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/CardTouch.h"
#include "cards/Pile.h"
#include "cards/pileDeck.h"
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "input/DragCard.h"
#include "finger.h"
#include "temp_folder.h"

// A data folder of this test run, so preferences written by the game never reach the player's; a new one for
// each run, removed at its end, so nothing a run saved reaches the next.
inline std::string testDataDir() {
    static const TempFolder folder("solitaire-table-test");
    return folder.path.string();
}

// The drag handler a card carries in play.
inline DragCard& dragOf(const Card& card) { return static_cast<DragCard&>(*card.dragHandler()); }

class TableTest : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60.0;

    // Starts a game on a screen of the given size; `prepare` may set next-game choices first.
    template <class Prepare>
    void startGameWith(int width, int height, Prepare prepare, std::uint64_t seed = 7) {
        game.reset();
        engine = std::make_unique<engine::Engine>(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, testDataDir()});
        finger = Finger(*engine);
        resize(width, height);
        if (sceneSetup) sceneSetup(*engine);
        game = std::make_unique<GameScript>(*engine, seed);
        prepare(*game);
        game->start();
    }
    void startGame(int width, int height, std::uint64_t seed = 7) {
        startGameWith(
            width, height, [](GameScript&) {}, seed);
    }
    void TearDown() override {
        game.reset();
        engine.reset();
    }

    void resize(int width, int height) {
        engine->pushEvent(engine::InputEvent::resize(width, height));
        engine->runFrame(0.0, false);
    }
    void run(double seconds, double step = frame) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) engine->runFrame(step, false);
    }
    void settle() { run(2.0); }

    // The game's tap on `card`, handed straight to the card's own touch handler whatever covers it on screen.
    void tapCard(const Card& card) { finger.tapHandler(*card.dragHandler(), card.gameobject->position()); }
    // A tap on the stock's marker through its own handler: a draw, or the waste turned over.
    void touchStock() { finger.tapHandler(*game->deckPile->touchHandler(), game->deckPile->position()); }

    Pile& pile(const std::string& name) {
        for (const auto& p : game->pileList)
            if (p->getPileName() == name) return *p;
        throw std::runtime_error("no pile " + name);
    }

    // Builds scene objects (an interface, say) before the game looks for them.
    std::function<void(engine::Engine&)> sceneSetup;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<GameScript> game;
    // On the engine of the game last started.
    Finger finger;
};

inline void expectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
