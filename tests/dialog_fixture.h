// A laid-out table on the game's own scene with its bars and dialogs: taps on interface elements by path, the
// back key, and frames in small real-time steps for the timings of dialogs and hints.
#pragma once

#include <memory>
#include <string>

#include "cards/pileDeck.h"
#include "engine/ui/Elements.h"
#include "engine/ui/UiRoot.h"
#include "rules_fixture.h"

class DialogTest : public RulesTest {
protected:
    static constexpr double fine = 1.0 / 200.0;

    void SetUp() override { restart(false, 1); }
    void TearDown() override { stop(); }

    void restart(bool vegas, int draw, int width = 1280, int height = 720) {
        stop();
        sceneSetup = [this](engine::Engine& e) {
            interface = std::make_unique<engine::ui::UiRoot>(e);
            e.loadScene("Game");
        };
        startWith(vegas, draw, width, height);
    }
    // The interface goes before the engine it draws for.
    void stop() {
        game.reset();
        interface.reset();
        engine.reset();
    }

    engine::SceneObject* element(const std::string& path) const { return engine::ui::findElement(*engine, path); }
    bool shown(const std::string& path) const { return engine::ui::shown(*engine, path); }

    engine::Vec2 centreOf(const std::string& path) const {
        const auto rect = engine::ui::screenRect(*engine, path);
        if (!rect) throw std::runtime_error("no element " + path);
        return rect->center();
    }
    engine::Vec2 centreOf(const Card& c) const { return finger.onScreen(c.gameobject->position()); }
    // A finger down and up on a shown element; a hidden one is a fault of the test.
    void tap(const std::string& path) {
        if (!element(path) || !engine::ui::visible(*element(path)))
            throw std::runtime_error(path + " is not on screen");
        finger.tap(centreOf(path));
    }
    void back() {
        engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
        engine->runFrame(frame, false);
    }
    // Real time in small frames, so timings can be read to within a few milliseconds.
    void runFine(double seconds) { run(seconds, fine); }

    // Every card and the stock take touches.
    bool tableTouchable() const {
        for (const auto& c : game->cardList)
            if (!c->dragHandler()->touchable) return false;
        return game->deckPile->touchEnabled();
    }
    bool tableUntouchable() const {
        for (const auto& c : game->cardList)
            if (c->dragHandler()->touchable) return false;
        return !game->deckPile->touchEnabled();
    }
    float timeScale() const { return engine->clock().timeScale(); }

    std::unique_ptr<engine::ui::UiRoot> interface;
};
