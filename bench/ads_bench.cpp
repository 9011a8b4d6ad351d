// Frames with the test network's ads on screen against the 60 fps budget: every frame of play with the banner
// (its first turn included), of the new deals that open an interstitial and of the interstitial until its close
// button closes it, in landscape 1280x720 and portrait 720x1280 at 320 dpi; and the start-up, from the loading
// scene's first frame to the first frame of the game scene. Headless software drawing.
#include <chrono>
#include <ctime>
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

    explicit Table(platform::TestAdNetworkSettings settings, int width = 1280, int height = 720, float dpi = 0.0f)
        : engine(makeBackend(width, height, dpi),
                 {SOLITAIRE_ASSET_DIR, (std::filesystem::temp_directory_path() / "solitaire-ads-bench").string()}),
          network(engine, settings) {
        app::registerStartupComponents(engine, network, analytics);
    }
    static std::unique_ptr<platform::SdlBackend> makeBackend(int width, int height, float dpi) {
        platform::SdlBackendOptions screen;
        screen.headless = true;
        screen.width = width;
        screen.height = height;
        screen.dpi = dpi;
        return std::make_unique<platform::SdlBackend>(screen);
    }
    void settle(int frames, bench::FrameFigures& figures) {
        for (int f = 0; f < frames; ++f) figures.frame(engine);
    }
};

// The processor time this thread has used, which a loaded machine's waiting leaves out.
double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The frame in which the player deals anew: the deal, the interstitial it asks for opening, and the frame drawn.
void dealingFrame(Table& table, GameScript& game, bench::FrameFigures& figures, bench::FrameFigures& cpu) {
    const auto from = std::chrono::steady_clock::now();
    const double cpuFrom = threadCpuMicros();
    game.resetGame(true);
    table.engine.runFrame(bench::frameStep);
    cpu.add(threadCpuMicros() - cpuFrom);
    figures.add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count());
}

struct AdFigures {
    bench::FrameFigures play, dealing, dealingCpu, interstitial;
    int shown = 0;
};

void adFrames(AdFigures& figures, int width, int height, float dpi) {
    platform::TestAdNetworkSettings settings;
    settings.latency = 0.2;
    Table table(settings, width, height, dpi);
    table.engine.loadScene("Game");
    std::ifstream prefab(table.engine.resources().file("Prefabs/AdsController", ".json"));
    table.engine.sceneLoader().instantiate(nlohmann::json::parse(prefab), table.engine.scene().root());
    auto game = std::make_unique<GameScript>(table.engine, 1);
    game->start();
    table.settle(11 * 60, figures.play);  // past the banner's first turn
    for (int round = 0; round < rounds; ++round) {
        table.settle(120, figures.play);
        dealingFrame(table, *game, figures.dealing, figures.dealingCpu);
        figures.shown += table.network.fullScreenShowing();
        // Closed with its close button as soon as the countdown lets it.
        while (table.network.fullScreenShowing()) {
            table.network.closeFullScreen();
            figures.interstitial.frame(table.engine);
        }
        table.settle(11 * 60, figures.play);
    }
    game.reset();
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
    const struct {
        const char* name;
        int width, height;
        float dpi;
    } screens[] = {{"landscape 1280x720", 1280, 720, 0.0f}, {"portrait 720x1280 at 320 dpi", 720, 1280, 320.0f}};
    for (const auto& screen : screens) {
        AdFigures figures;
        adFrames(figures, screen.width, screen.height, screen.dpi);
        std::printf("%s, software drawing, %d rounds (%d interstitials shown), budget %.0f us\n", screen.name, rounds,
                    figures.shown, bench::budgetMicros);
        figures.play.print("play with the banner");
        figures.dealing.print("new deal opening the interstitial");
        figures.dealingCpu.print("  the same, thread processor time");
        figures.interstitial.print("interstitial over a new deal");
    }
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
