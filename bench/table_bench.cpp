// Frame cost of the table, headless and update only: frames during a deal (28 cards flying and turning,
// the deal wait, the clock) and frames that re-measure and re-lay all 52 cards after a screen change.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "game/GameScript.h"

namespace {

constexpr double frameStep = 1.0 / 60.0;
// The deal ends 1.12 s in, the last flip 0.2 s after its start: 80 frames cover it.
constexpr int dealFrames = 80;
constexpr int deals = 200;
constexpr int relayouts = 4000;

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> micros;
    void add(Clock::time_point from) {
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - from).count());
    }
    void print(const char* what) {
        std::sort(micros.begin(), micros.end());
        double sum = 0.0;
        for (double m : micros) sum += m;
        const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
        std::printf("%-36s mean %7.2f us  median %7.2f us  p99 %7.2f us  max %8.2f us  (%zu frames)\n", what,
                    sum / micros.size(), at(0.5), at(0.99), micros.back(), micros.size());
    }
};

void resize(engine::Engine& engine, int w, int h) { engine.pushEvent(engine::InputEvent::resize(w, h)); }

}  // namespace

int main() {
    const auto dataDir = std::filesystem::temp_directory_path() / "solitaire-table-bench";
    engine::Engine engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, dataDir.string()});
    resize(engine, 1280, 720);
    engine.runFrame(0.0, false);
    GameScript game(engine, 1);
    game.start();

    Figures dealing;
    for (int d = 0; d < deals; ++d) {
        game.resetGame(d % 2 == 0);
        for (int f = 0; f < dealFrames; ++f) {
            const auto from = Clock::now();
            engine.runFrame(frameStep, false);
            dealing.add(from);
        }
    }

    Figures relayout;
    for (int i = 0; i < relayouts; ++i) {
        if (i % 2 == 0) resize(engine, 720, 1280);
        else resize(engine, 1280, 720);
        const auto from = Clock::now();
        engine.runFrame(frameStep, false);
        relayout.add(from);
    }

    Figures mixed;
    game.resetGame(true);
    for (int f = 0; f < dealFrames; ++f) {
        if (f % 10 == 5) resize(engine, f % 20 == 5 ? 720 : 1280, f % 20 == 5 ? 1280 : 720);
        const auto from = Clock::now();
        engine.runFrame(frameStep, false);
        mixed.add(from);
    }

    dealing.print("frame during a deal");
    relayout.print("frame re-laying 52 cards");
    mixed.print("deal with a rotation every 10 frames");
    return 0;
}
