// A game killed while it saves: whenever the process dies, the saved game is a whole one, the one before or the
// one after the save in progress, and the statistics it holds never go back. CI kills 30 saves; the long run
// (scripts/kill-saves.sh) sets SOLITAIRE_KILL_ROUNDS=1000.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "game/GameScript.h"
#include "persistence/GameDataFile.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

int rounds() {
    const char* text = std::getenv("SOLITAIRE_KILL_ROUNDS");
    const int wanted = text ? std::atoi(text) : 0;
    return wanted > 0 ? wanted : 30;
}

// The child: resumes the saved game and saves as fast as it can, one more game played and the other hand each
// time, so every save differs from the last and the statistics only grow. "started" appears after its first save.
[[noreturn]] void saveForever(const std::string& folder) {
    engine::Engine engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, folder});
    GameScript game(engine, 11);
    game.start();
    for (bool first = true;; first = false) {
        ++game.gamesPlayed1;
        game.changeHand(!game.isRightHand);
        game.SaveGameData();
        if (first) std::ofstream(folder + "/started") << game.gamesPlayed1;
    }
}

bool waitFor(const std::string& path, pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(path)) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool temporaryLeftBehind(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".gameData.dat.saving-")) return true;
    return false;
}

}  // namespace

TEST(SaveCrash, AProcessKilledWhileSavingLeavesAWholeGameAndStatisticsThatNeverGoBack) {
    const TempFolder temporary("save-crash");
    const std::string folder = temporary.path.string();
    const std::string file = folder + "/gameData.dat";
    std::mt19937 random(17064);
    int played = 0;
    int midWrite = 0;
    const auto began = std::chrono::steady_clock::now();
    const int total = rounds();
    for (int round = 0; round < total; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(folder + "/started");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder);
        ASSERT_TRUE(waitFor(folder + "/started", child)) << "the saving process never got going";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ASSERT_EQ(::kill(child, SIGKILL), 0) << "the saving process stopped on its own";
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        midWrite += temporaryLeftBehind(folder) ? 1 : 0;
        const engine::Outcome<std::optional<persistence::GameData>> loaded = persistence::loadGameDataFile(file);
        ASSERT_TRUE(loaded && loaded.value()) << loaded.error();
        EXPECT_EQ(persistence::cardCount(*loaded.value()), 52u);
        ASSERT_GT(loaded.value()->gamesPlayed1, played) << "the statistics went back";
        played = loaded.value()->gamesPlayed1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "kill test: " << total << " kills, " << midWrite << " during a write, " << played
              << " saves survived in the file, " << seconds << " s\n";
    engine::Engine engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, folder});
    GameScript game(engine, 12);
    game.start();
    EXPECT_TRUE(game.gameDataLoaded) << "the next start resumes the last complete save";
}
