// Saving and resuming a live game with 1,000 undo records (median µs): SaveGameData with its flush to disk,
// LoadGameData onto fresh piles, and the whole scene start of a resumed game. The data folder is the first
// argument (a new temporary folder when none is given). Target: save and load each under 1 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/pileDeck.h"
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/Move.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRecords = 1000;

double medianMicroseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

void runFrames(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame(1.0 / 60.0, false);
}

// Draws through the stock and turns it over again until the undo list holds `records` records.
void playLongGame(GameScript& game, engine::Engine& engine, int records) {
    while (static_cast<int>(game.moveList.size()) < records) {
        if (game.deckPile->count() == 0) game.turnDeck();
        else game.drawCard(1);
    }
    runFrames(engine, 60);
}

}  // namespace

int main(int argc, char** argv) {
    const bool ownFolder = argc < 2;
    std::string folder = argc >= 2 ? argv[1] : (fs::temp_directory_path() / "save-bench-XXXXXX").string();
    if (ownFolder && !::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const engine::EngineOptions options{SOLITAIRE_ASSET_DIR, folder};
    {
        engine::Engine engine(nullptr, options);
        GameScript game(engine, 1);
        game.start();
        runFrames(engine, 120);
        playLongGame(game, engine, kRecords);
        const double save = medianMicroseconds(
            200, [] {}, [&game] { game.SaveGameData(); });
        std::printf("SaveGameData, %d undo records, flushed to %s: %.0f us median\n", kRecords, folder.c_str(), save);
        std::printf("file size: %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(folder + "/gameData.dat")));
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<GameScript> game;
    const auto freshPiles = [&] {
        game.reset();
        engine = std::make_unique<engine::Engine>(nullptr, options);
        game = std::make_unique<GameScript>(*engine, 2);
        game->startUpMetrics();
        game->generatePiles();
    };
    const double load = medianMicroseconds(100, freshPiles, [&game] {
        if (!game->LoadGameData()) std::fprintf(stderr, "the saved game did not load\n");
    });
    std::printf("LoadGameData onto fresh piles: %.0f us median\n", load);

    const auto freshController = [&] {
        game.reset();
        engine = std::make_unique<engine::Engine>(nullptr, options);
        game = std::make_unique<GameScript>(*engine, 3);
    };
    const double resume = medianMicroseconds(100, freshController, [&game] { game->start(); });
    std::printf("scene start of the resumed game: %.0f us median\n", resume);
    game.reset();
    engine.reset();
    if (ownFolder) fs::remove_all(folder);
    return 0;
}
