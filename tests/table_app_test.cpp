// The game through the solitaire program: command-line choices, their errors, and the state dump of a deal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder with an asset tree holding only an empty game scene: the game builds its own table.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "assets" / "Scenes");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program starts.
        std::ofstream(dir / "assets" / "Scenes" / "Game.json") << R"({"objects": []})";
    }

    // Runs the program headless; returns its exit status and keeps its error output.
    int run(const std::string& options, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        // `options` is pasted in unquoted, so the shell splits it into several arguments. The
        // error file is overwritten by each run.
        const std::string command = std::string(SOLITAIRE_BINARY) + " --headless --assets " +
                                    (dir / "assets").string() + " --data-dir " + (dir / "data").string() +
                                    " --script " + (dir / "script.txt").string() + " " + options + " 2>" +
                                    (dir / "err.txt").string();
        // std::system returns a wait status, not the exit code, so it has to be decoded; -1 marks
        // a run that did not exit normally.
        const int status = std::system(command.c_str());
        std::stringstream err;
        err << std::ifstream(dir / "err.txt").rdbuf();
        errors = err.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Works only after a script that dumps to out.json in this folder; parsing a file that is not
    // there throws.
    nlohmann::json dump() { return nlohmann::json::parse(std::ifstream(dir / "out.json")); }

    // Must stay above `dir`, which is initialised from it: members are built in order of
    // declaration.
    const TempFolder temporary{"solitaire-table-app"};
    const fs::path dir = temporary.path;
    std::string errors;
};

// Two digits for each card, "01" to "52", 104 characters in all. The deal takes cards from the
// end, so "52" is dealt first.
std::string ascendingCode() {
    std::string code;
    for (int i = 1; i <= 52; ++i) code += (i < 10 ? "0" : "") + std::to_string(i);
    return code;
}

}  // namespace

TEST_F(ProgramTest, BadGameChoicesStopWithStatusTwo) {
    const std::string code = ascendingCode();
    struct Case {
        std::string options;
        std::string mentions;
    };
    // One case for each rule: too short, a card given twice ("01" in place of "52"), a number
    // above 52, a draw count that is not offered and a misspelt scoring name.
    const Case cases[] = {
        {"--deal 0102", "104 characters"},
        {"--deal " + code.substr(0, 102) + "01", "appears twice"},
        {"--deal " + code.substr(0, 102) + "53", "\"53\""},
        {"--draw 2", "1 or 3"},
        {"--scoring vegaz", "standard, vegas or cumulative"},
    };
    for (const auto& c : cases) {
        // Status 2 tells a refused choice from a run that failed in some other way.
        EXPECT_EQ(run(c.options, "advance 0\n"), 2) << c.options;
        EXPECT_NE(errors.find(c.mentions), std::string::npos) << c.options << ": " << errors;
    }
}

TEST_F(ProgramTest, DumpShowsTheGivenDealLaidOut) {
    ASSERT_EQ(run("--deal " + ascendingCode() + " --draw 3 --scoring vegas",
                  "advance 2\ndump " + (dir / "out.json").string() + "\n"),
              0)
        << errors;
    const auto d = dump();
    EXPECT_EQ(d["gameState"], "playing");
    EXPECT_EQ(d["cardsToDraw"], 3);
    // Vegas scoring starts 52 down, one for each card in the pack.
    EXPECT_EQ(d["vegasScore"], -52);
    EXPECT_EQ(d["currentPopup"], "none");
    EXPECT_EQ(d["timeScale"], 1.0);
    EXPECT_EQ(d["gameCode"], ascendingCode());
    EXPECT_EQ(d["piles"]["PileDeck"].size(), 24u);
    // The stock keeps the front of the list, 52 - 28 = 24 cards, with "01" at its bottom.
    EXPECT_EQ(d["piles"]["PileDeck"][0]["id"], "01");
    const auto& pile7 = d["piles"]["PileTable7"];
    // Has to stop the test on failure, since indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(pile7.size(), 7u);
    // The first six piles use 21 cards, "52" down to "32", so the seventh starts at "31" and ends
    // at "25", the card named 1_12.
    EXPECT_EQ(pile7[0]["id"], "31");
    EXPECT_EQ(pile7[6]["name"], "1_12");
    EXPECT_TRUE(pile7[6]["faceUp"]);
    EXPECT_FALSE(pile7[5]["faceUp"]);
    EXPECT_TRUE(pile7[6]["touchable"]);
    // Six face-down cards lie above it, each moving the next one down by 0.13: 1.62 - 0.78 = 0.84.
    EXPECT_NEAR(pile7[6]["pos"][1].get<double>(), 1.62 - 6 * 0.13, 1e-4);
    EXPECT_NEAR(pile7[6]["dest"][2].get<double>(), -0.08, 1e-4);
    EXPECT_NEAR(d["markers"]["PileTable7"][0].get<double>(), 2.5, 1e-4);
    EXPECT_NEAR(d["markers"]["PileClub"][1].get<double>(), 1.62 - 4.02, 1e-4);
}
