// Frames with the test network's ads on screen against the 60 fps budget (a banner over the table, a full-screen
// interstitial during a new deal), and the start-up: from the loading scene's first frame to the first frame of the
// game scene. Headless software drawing at 1280x720.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <memory>

#include "FrameBudget.h"
#include "ads/MaxMediationController.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "platform/AnalyticsLog.h"
#include "platform/SdlBackend.h"
#include "platform/TestAdNetwork.h"
#include "app/StartupComponents.h"

namespace {

constexpr int rounds = 5;

struct Table {
    engine::Engine engine;
    engine::ui::UiRoot ui{engine};
    platform::AnalyticsLog analytics{"", {}};
    platform::TestAdNetwork network;

    explicit Table(platform::TestAdNetworkSettings settings)
        : engine(makeBackend(),
                 {SOLITAIRE_ASSET_DIR, (std::filesystem::temp_directory_path() / "solitaire-ads-bench").string()}),
          network(engine, settings) {
        app::registerStartupComponents(engine, network, analytics);
    }
    static std::unique_ptr<platform::SdlBackend> makeBackend() {
        platform::SdlBackendOptions screen;
        screen.headless = true;
        return std::make_unique<platform::SdlBackend>(screen);
    }
    void settle(int frames) {
        for (int f = 0; f < frames; ++f) engine.runFrame(bench::frameStep);
    }
};

// The frame in which the player deals anew: the deal, the interstitial it asks for opening, and the frame drawn.
void dealingFrame(Table& table, GameScript& game, bench::FrameFigures& figures) {
    const auto from = std::chrono::steady_clock::now();
    game.resetGame(true);
    table.engine.runFrame(bench::frameStep);
    figures.micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count());
}

// Returns how many of the rounds' deals opened an interstitial.
int adFrames(bench::FrameFigures& banner, bench::FrameFigures& dealing, bench::FrameFigures& interstitial) {
    platform::TestAdNetworkSettings settings;
    settings.latency = 0.2;
    Table table(settings);
    table.engine.loadScene("Game");
    std::ifstream prefab(table.engine.resources().file("Prefabs/AdsController", ".json"));
    table.engine.sceneLoader().instantiate(nlohmann::json::parse(prefab), table.engine.scene().root());
    auto game = std::make_unique<GameScript>(table.engine, 1);
    game->start();
    table.settle(11 * 60);  // the banner's first turn
    int shown = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int f = 0; f < 120; ++f) banner.frame(table.engine);
        dealingFrame(table, *game, dealing);
        shown += table.network.fullScreenShowing();
        // Closed with its close button as soon as the countdown lets it.
        while (table.network.fullScreenShowing()) {
            table.network.closeFullScreen();
            interstitial.frame(table.engine);
        }
        table.settle(11 * 60);
    }
    game.reset();
    return shown;
}

double loadingToGame() {
    Table table({});
    table.engine.loadScene("Loading");
    std::unique_ptr<GameScript> game;
    table.engine.onSceneActivated([&](engine::Scene& scene) {
        if (scene.name() == "game") {
            game = std::make_unique<GameScript>(table.engine, 1);
            game->start();
        }
    });
    const auto from = std::chrono::steady_clock::now();
    while (!game) table.engine.runFrame(bench::frameStep);
    table.engine.runFrame(bench::frameStep);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    game.reset();
    return ms;
}

}  // namespace

int main() {
    bench::FrameFigures banner, dealing, interstitial;
    const int shown = adFrames(banner, dealing, interstitial);
    std::printf("1280x720, software drawing, %d rounds (%d interstitials shown), budget %.0f us\n", rounds, shown,
                bench::budgetMicros);
    banner.print("table with the banner");
    dealing.print("new deal opening the interstitial");
    interstitial.print("interstitial over a new deal");
    double best = 1e9, worst = 0.0;
    for (int i = 0; i < rounds; ++i) {
        const double ms = loadingToGame();
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
    std::printf("loading scene to the first game frame: best %.1f ms, worst %.1f ms (target under 300 ms)\n", best,
                worst);
    return 0;
}
