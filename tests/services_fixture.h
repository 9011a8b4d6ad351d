// The game's own scene on a headless SDL screen, with real downloads through libcurl, recorded addresses and
// shares, and the interface texts of a chosen device language: the table the online and outbound tests use.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "outbound/OutboundSettings.h"
#include "platform/CurlWebClient.h"
#include "platform/SdlBackend.h"
#include "table_fixture.h"
#include "ui/LocalizationManager.h"

// Builds a complete game around real downloads and takes it down again. start assembles the parts
// in order of dependence: engine, device data, web client, interface, scene, texts, then the game,
// which gets its texts and outbound settings before its own start. Tests then advance simulated
// time with run, or wait for a download with runUntil, and read the result through the element,
// text, address and share helpers.
class ServicesTest : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60.0;

    void SetUp() override { start({"en_US.UTF-8"}); }
    void TearDown() override { stop(); }

    // SetUp has already called this once; a test may call it again for another language or model,
    // and the stop at the top clears the earlier set first.
    void start(std::vector<std::string> languages, const std::string& model = "Desktop") {
        stop();
        platform::SdlBackendOptions screen;
        screen.headless = true;
        engine = std::make_unique<engine::Engine>(std::make_unique<platform::SdlBackend>(screen),
                                                  engine::EngineOptions{SOLITAIRE_ASSET_DIR, testDataDir()});
        // Works on a copy and hands it back, so the fields not named here keep their values.
        engine::DeviceInfo device = engine->device();
        device.model = model;
        device.languages = languages;
        engine->setDevice(device);
        engine::SystemServices services;
        services.web = std::make_unique<platform::CurlWebClient>();
        engine->setSystemServices(std::move(services));
        interface = std::make_unique<engine::ui::UiRoot>(*engine);
        engine->loadScene("Game");
        localization = std::make_unique<ui::LocalizationManager>(SOLITAIRE_ASSET_DIR, languages);
        // Without a matching device language the manager stays at the language it was built with.
        if (const auto language = localization->deviceLanguage()) localization->setLanguage(*language);
        game = std::make_unique<GameScript>(*engine, 7);
        // A plain pointer without ownership, so the manager has to outlive the game.
        game->localization = localization.get();
        outbound::applyOutboundSettings(*game, engine->preferences(), SOLITAIRE_ASSET_DIR);
        game->start();
        run(2.0);
    }
    void stop() {
        // Users go before what they use: the game points to the manager, and the engine was handed
        // to both the game and the interface.
        game.reset();
        interface.reset();
        localization.reset();
        engine.reset();
    }
    void run(double seconds) {
        // The small margin absorbs rounding in the sum of frames, which could otherwise add one
        // more; run(2.0) makes 120 frames without waiting in real time.
        for (double t = 0.0; t < seconds - 1e-9; t += frame) engine->runFrame(frame, false);
    }
    // Frames in real time until `done` holds or ten seconds have passed.
    template <class Done>
    bool runUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the time limit, so one that already holds returns true
        // without running a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->runFrame(frame, false);
            // Gives the transfer real time to progress. Game time runs ahead meanwhile, by a
            // sixtieth of a second per pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    engine::SceneObject* element(const std::string& path) const { return engine::ui::findElement(*engine, path); }
    // Looks at the object's own flag, not at its parents; a missing object counts as not shown.
    bool shown(const engine::SceneObject* object) const { return object && object->activeSelf(); }
    std::string textOf(const std::string& path) const {
        const auto* object = element(path);
        const auto* label = object ? object->getComponent<engine::ui::Text>() : nullptr;
        // A missing object or label gives a readable text that fails the comparison instead of a
        // null access.
        return label ? label->text() : "<no text at " + path + ">";
    }
    const std::vector<std::string>& openedUrls() const {
        // The cast to a reference throws std::bad_cast if the engine holds another kind of opener.
        return dynamic_cast<const engine::RecordingUrlOpener&>(engine->urls()).opened();
    }
    const engine::RecordingShareSheet& shares() const {
        return dynamic_cast<const engine::RecordingShareSheet&>(engine->shareSheet());
    }

    // Declared first and therefore destroyed last, after the members that refer to it.
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ui::UiRoot> interface;
    std::unique_ptr<ui::LocalizationManager> localization;
    std::unique_ptr<GameScript> game;
};
