// Whole frames of play with the "still winnable?" indicator on and off (game step, interface, software drawing
// on the headless screen): a deal played to its win along the solver's line, one move every quarter second,
// while the worker searches every new position. Also the indicator's own share of a frame: reading the answers,
// building the table and comparing it with the last one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "FrameBudget.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "game/GameScript.h"
#include "game/SolverBridge.h"
#include "game/SolverController.h"
#include "input/SolverStepPlay.h"
#include "platform/SdlBackend.h"

namespace {

constexpr std::uint64_t seeds[] = {1, 2, 3};

void settle(engine::Engine& engine, int frames) {
    for (int f = 0; f < frames; ++f) engine.runFrame(bench::frameStep);
}

// Deals the first deal of `seed` and plays the solver's line to the win, fifteen frames to a move.
void playToTheWin(engine::Engine& engine, GameScript& game, std::uint64_t seed, bench::FrameFigures& figures) {
    game.dealGameCode(SolverBridge::dealCodeForSeed(seed));
    settle(engine, 120);
    solver::Limits limits;
    limits.nodes = 2'000'000;
    const solver::Result result = solver::Solver().solve(SolverBridge::tableOf(game), limits);
    if (result.verdict != solver::Verdict::won) {
        std::printf("seed %llu: no winning line (%s), skipped\n", static_cast<unsigned long long>(seed),
                    solver::verdictName(result.verdict));
        return;
    }
    for (const solver::Step& step : result.line) {
        if (!playSolverStep(game, step)) break;
        for (int f = 0; f < 15; ++f) figures.frame(engine);
    }
}

// The indicator's frame work alone, on a position whose answer is in.
void measureWatch(engine::Engine& engine, GameScript& game) {
    game.dealGameCode(SolverBridge::dealCodeForSeed(seeds[0]));
    settle(engine, 120);
    game.solver->settle(std::chrono::seconds(30));
    std::vector<double> nanos;
    for (int i = 0; i < 20000; ++i) {
        const auto from = std::chrono::steady_clock::now();
        game.solver->frame();
        nanos.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - from).count());
    }
    std::sort(nanos.begin(), nanos.end());
    std::printf("%-34s median %7.0f ns  p99 %7.0f ns  worst %7.0f ns\n", "indicator's own work per frame",
                nanos[nanos.size() / 2], nanos[nanos.size() * 99 / 100], nanos.back());
}

}  // namespace

int main() {
    platform::SdlBackendOptions screen;
    screen.headless = true;
    const auto dataDir = std::filesystem::temp_directory_path() / "solitaire-solver-play-bench";
    engine::Engine engine(std::make_unique<platform::SdlBackend>(screen), {SOLITAIRE_ASSET_DIR, dataDir.string()});
    bench::FrameFigures off, on;
    {
        engine::ui::UiRoot ui(engine);
        engine.loadScene("Game");
        GameScript game(engine, 1);
        game.start();
        settle(engine, 120);
        for (const std::uint64_t seed : seeds) playToTheWin(engine, game, seed, off);
        game.solver->setIndicator(true);
        for (const std::uint64_t seed : seeds) playToTheWin(engine, game, seed, on);
        measureWatch(engine, game);
    }
    off.print("play, indicator off");
    on.print("play, indicator on");
    std::filesystem::remove_all(dataDir);
    return 0;
}
