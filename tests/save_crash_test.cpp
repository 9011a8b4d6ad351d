// A game killed while it saves: whenever the process dies, the saved game is the one before or the one after the
// save in progress, never a broken file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "game/GameScript.h"
#include "engine/AtomicFile.h"
#include "persistence/GameDataFile.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The child: a game that saves as fast as it can, switching hands between saves so two different games alternate.
// The first save of each hand is copied to `<hand>.ref` so the parent knows both games.
[[noreturn]] void saveForever(const std::string& folder) {
    engine::Engine engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, folder});
    GameScript game(engine, 11);
    game.start();
    const std::string file = folder + "/gameData.dat";
    for (const char* ref : {"/a.ref", "/b.ref"}) {
        game.changeHand(!game.isRightHand);
        game.SaveGameData();
        if (!engine::writeFileAtomically(folder + ref, readBytes(file))) ::_exit(3);
    }
    for (;;) {
        game.changeHand(!game.isRightHand);
        game.SaveGameData();
    }
}

bool waitFor(const std::string& path, pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(path)) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(SaveCrash, AProcessKilledWhileSavingLeavesTheOldOrTheNewGame) {
    std::string pattern = (fs::temp_directory_path() / "save-crash-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    const std::string file = folder + "/gameData.dat";
    std::mt19937 random(17064);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(folder + "/a.ref");
        fs::remove(folder + "/b.ref");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder);
        ASSERT_TRUE(waitFor(folder + "/b.ref", child)) << "the saving process never got going";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ASSERT_EQ(::kill(child, SIGKILL), 0) << "the saving process stopped on its own";
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::vector<std::uint8_t> saved = readBytes(file);
        EXPECT_TRUE(saved == readBytes(folder + "/a.ref") || saved == readBytes(folder + "/b.ref"))
            << saved.size() << " bytes that are neither game";
        const engine::Outcome<std::optional<persistence::GameData>> loaded = persistence::loadGameDataFile(file);
        ASSERT_TRUE(loaded && loaded.value()) << loaded.error();
        EXPECT_EQ(persistence::cardCount(*loaded.value()), 52u);
    }
    engine::Engine engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, folder});
    GameScript game(engine, 12);
    game.start();
    EXPECT_TRUE(game.gameDataLoaded) << "the next start resumes the last complete save";
    fs::remove_all(folder);
}
