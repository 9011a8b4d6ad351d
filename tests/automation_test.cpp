// The command line, the automation script (reading, commands, extension) and the real program run on scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/AutomationBuiltins.h"
#include "app/AutomationContext.h"
#include "app/AutomationDump.h"
#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "game/KeyShortcuts.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace app;

namespace {

const fs::path scripts = fs::path(SOLITAIRE_TEST_DATA_DIR) / "automation";

// Binary mode keeps the bytes exactly as written, so dumps and pictures can be compared whole. A
// file that cannot be opened gives an empty string, not an error, so a caller comparing two files
// must first make sure that one of them has content.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The status stays -1 when the pipe cannot be opened or the shell did not exit normally; no test
// expects -1, so such a run fails its status check.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the solitaire program in `dir` with the given arguments; output holds stdout and stderr together.
ProgramRun runProgram(const fs::path& dir, const std::string& arguments) {
    // Changing folder first makes relative names such as `data` or `state.json` land in the test's
    // own folder, and `&&` keeps the program from starting elsewhere if that fails. Folder and
    // binary are quoted here; `arguments` goes in as it is, so a caller must quote paths that may
    // hold spaces.
    const std::string command = "cd '" + dir.string() + "' && '" SOLITAIRE_BINARY "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    // Reading until fread gives 0 drains the pipe before pclose waits, so a program with much
    // output cannot block on a full pipe. Appending exactly n bytes handles short reads and NUL
    // bytes.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), n);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked: an exit
    // with 2 becomes 2 only through WEXITSTATUS.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string bytes = readFile(file);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell "PNG", then the length and
    // type of the first chunk, then width at byte 16 and height at byte 20. That takes 24 bytes;
    // anything shorter or different gives {0, 0}, which matches no expected size.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG numbers are stored highest byte first. The height 720 is 00 00 02 D0, so 2 * 256 + 208.
    // The casts matter for bytes like D0: as a signed char it would be -48, and its sign bits
    // would spoil the result.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

}  // namespace

// Both spellings of a value are covered, `--script=s.txt` in one argument and the rest as option
// and value in two.
TEST(CommandLineTest, AutomationRunTakesEveryOption) {
    const CommandLine c = parseCommandLine({"--headless",
                                            "--size",
                                            "720x1280",
                                            "--seed",
                                            "18446744073709551615",
                                            "--data-dir",
                                            "d",
                                            "--script=s.txt",
                                            "--deal",
                                            "0102",
                                            "--draw",
                                            "3",
                                            "--scoring",
                                            "cumulative",
                                            "--debug-deal",
                                            "maxheight",
                                            "--assets",
                                            "a",
                                            "--dpi",
                                            "320"});
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.width, 720);
    EXPECT_EQ(c.height, 1280);
    // This is 2^64 - 1, the largest unsigned 64-bit value, so reading the seed through a signed or
    // floating-point type would not get past this check.
    EXPECT_EQ(c.game.seed, 18446744073709551615ull);
    EXPECT_EQ(c.dataDir, "d");
    EXPECT_EQ(c.script, "s.txt");
    EXPECT_EQ(c.game.deal, "0102");
    EXPECT_EQ(c.game.draw, 3);
    EXPECT_EQ(c.game.scoring, "cumulative");
    EXPECT_EQ(c.game.debugDeal, "maxheight");
    EXPECT_EQ(c.assetDir, "a");
    EXPECT_FLOAT_EQ(c.dpi, 320.0f);

    // Without arguments the program opens a window, takes the built-in asset folder and leaves the
    // seed absent, which callers can tell apart from a seed of 0.
    const CommandLine window = parseCommandLine({});
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.assetDir, SOLITAIRE_ASSET_DIR);
    EXPECT_FALSE(window.game.seed.has_value());
    // Asking for a screenshot implies a headless run without `--headless` being given.
    EXPECT_TRUE(parseCommandLine({"--screenshot", "x.png"}).headless);
}

TEST(CommandLineTest, BadOptionsAreNamed) {
    // Each case pairs the arguments with the text the error must mention. Besides bad values they
    // cover a missing value, an empty one after `=`, a value given to a flag, `--headless` with
    // nothing to run, and two options that exclude each other, where the message names
    // `--screenshot`.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--frobnicate"}, "--frobnicate"},
        {{"game.txt"}, "game.txt"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "0x720"}, "--size"},
        {{"--size", "1280x720x3"}, "--size"},
        {{"--seed", "-4"}, "--seed"},
        {{"--seed", "12ab"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--draw", "2"}, "--draw"},
        {{"--scoring", "golf"}, "--scoring"},
        {{"--dpi", "0"}, "--dpi"},
        {{"--data-dir="}, "--data-dir"},
        {{"--headless=yes"}, "--headless"},
        {{"--headless"}, "--headless"},
        {{"--script", "a.txt", "--screenshot", "b.png"}, "--screenshot"},
    };
    for (const auto& [args, named] : cases) {
        try {
            parseCommandLine(args);
            // ADD_FAILURE notes the problem and carries on, so one wrongly accepted case does not
            // hide the ones after it.
            ADD_FAILURE() << "accepted " << args.front();
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name is kept as a pointer, so it must outlive the object; string literals do. The old
    // value is copied into a string because setenv may invalidate what getenv returned, and the
    // optional keeps "was not set" distinct from "was set to nothing".
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again, not left behind empty.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(CommandLineTest, DataFolderFollowsXdg) {
    // HOME is fixed as well, so the fallback path expected below does not depend on the machine
    // running the test.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(defaultDataDir(), "/srv/data/solitaire");
    }
    // The block above has ended, so its guard has already restored the variable. A relative path
    // is not accepted here, and the folder falls back to the one under HOME.
    ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/solitaire");
}

namespace {

class ScriptTest : public ::testing::Test {
protected:
    // Member order matters: `context` is constructed from `engine` and `dump`, so both must be
    // declared before it.
    engine::Engine engine{nullptr, engine::EngineOptions{}};
    AutomationCommands commands;
    AutomationDump dump;
    AutomationContext context{engine, dump};

    // Command names are looked up while a script is read, so the built-in ones must be in the
    // table before the first parse.
    ScriptTest() { addBuiltinCommands(commands); }
    // The whole text is read before its first command runs. Engine state carries over between
    // calls within one test, which lets a test check it between two pieces of script.
    void run(const std::string& text) { AutomationScript::parse("test.txt", text, commands).run(context); }
    // The message of the ScriptError that reading `text` throws, or "" when it reads.
    std::string readError(const std::string& text) {
        try {
            AutomationScript::parse("test.txt", text, commands);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST_F(ScriptTest, MalformedLinesAreNamedByNumberBeforeAnythingRuns) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"advance 1\n\n# note\nfly 3\n", "test.txt:4: unknown command \"fly\""},
        {"down 10\n", "test.txt:1: missing Y"},
        {"down 10 20 30\n", "test.txt:1: unexpected \"30\""},
        {"move x 20\n", "test.txt:1: X must be a decimal number"},
        {"up now\n", "test.txt:1: unexpected \"now\""},
        {"key capslock\n", "test.txt:1: unknown key \"capslock\""},
        {"advance -1\n", "test.txt:1: SECONDS must lie between"},
        {"advance 1e9\n", "test.txt:1: SECONDS must be a decimal number"},
        {"advance 1000000000\n", "test.txt:1: SECONDS must lie between"},
        {"advance nan\n", "test.txt:1: SECONDS must be a decimal number"},
        {"advance 0x10\n", "test.txt:1: SECONDS must be a decimal number, not \"0x10\""},
        {"advance 1e1\n", "test.txt:1: SECONDS must be a decimal number"},
        {"advance inf\n", "test.txt:1: SECONDS must be a decimal number"},
        {"resize 0x10 720\n", "test.txt:1: W must be a whole number"},
        {"resize +-7 720\n", "test.txt:1: W must be a whole number"},
        {"dump \"\"\n", "test.txt:1: empty FILE"},
        {std::string("advance 1\0 junk\nquit\n", 21), "test.txt:1: a NUL byte in the line"},
        {"resize 0 720\n", "test.txt:1: W and H must lie between"},
        {"resize 1.5 720\n", "test.txt:1: W must be a whole number"},
        {"screenshot\n", "test.txt:1: missing FILE"},
        {"dump \"a.json\n", "test.txt:1: unclosed quote"},
    };
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The expected texts can therefore stop before details such as the allowed limits.
    for (const auto& [text, message] : cases)
        EXPECT_EQ(readError(text).rfind(message, 0), 0u) << text << " gave: " << readError(text);
    // Indented comments, lines of white space and Windows line ends are all accepted.
    EXPECT_EQ(readError("  # indented comment\n\t\nquit\r\n"), "");
    // The literal is split on purpose: the `ad` of `advance` are hex digits and would otherwise be
    // taken into the \xBF escape.
    EXPECT_EQ(readError("\xEF\xBB\xBF"
                        "advance 0.5\nquit\n"),
              "")
        << "a byte-order mark is skipped";
    // A single sign and a number starting with its point are fine, in contrast to `+-7` and `1e1`
    // above.
    EXPECT_EQ(readError("down -0.25 .5\nadvance 0.5\nresize +1280 720\n"), "");
}

TEST_F(ScriptTest, AdvanceRunsWholeFramesOfOneSixtieth) {
    run("advance 1\nadvance 0.5\nadvance 0.008\nadvance 0.009\n");
    // At 60 frames a second the times give 60, 30, 0.48 and 0.54 frames; the last two come out as
    // 0 and 1, as rounding to the nearest frame would have it.
    EXPECT_EQ(engine.clock().frameCount(), 60 + 30 + 0 + 1);
    // The cast is needed because the frame time has float precision, and 1.0 / 60.0 as a double
    // differs by more than this comparison allows.
    EXPECT_DOUBLE_EQ(engine.clock().unscaledDeltaTime(), static_cast<float>(1.0 / 60.0));
}

TEST_F(ScriptTest, PointerAndKeysReachTheEngineInTheNextFrame) {
    run("down 100 200\n");
    // Pointer commands take no effect until a frame runs, so the press is still unseen here.
    EXPECT_FALSE(engine.input().isDown());
    run("advance 0.016667\n");
    EXPECT_TRUE(engine.input().isDown());
    EXPECT_EQ(engine.input().position(), (engine::Vec2{100, 200}));
    // Move, release and key press all fall into one frame, which must show the new position, the
    // release and the shortcut together.
    run("move 150 250\nup\nkey undo\nadvance 0.016667\n");
    EXPECT_FALSE(engine.input().isDown());
    EXPECT_TRUE(engine.input().upThisFrame());
    EXPECT_EQ(engine.input().position(), (engine::Vec2{150, 250}));
    EXPECT_TRUE(shortcutPressed(engine, Shortcut::undo));
}

TEST_F(ScriptTest, PauseResumeAndQuitReachTheListeners) {
    std::vector<std::string> heard;
    engine.onPause([&] { heard.push_back("pause"); });
    engine.onResume([&] { heard.push_back("resume"); });
    engine.onQuit([&] { heard.push_back("quit"); });
    // Each `advance 0.1` is 6 frames, and those between pause and resume count too, which gives
    // the 12 expected below. The 5 seconds after `quit` would add 300 more.
    run("pause\nadvance 0.1\nresume\nadvance 0.1\nquit\nadvance 5\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    // Nothing runs after the quit.
    EXPECT_EQ(engine.clock().frameCount(), 12);
}

TEST_F(ScriptTest, AddedCommandsAndDumpSectionsJoinTheTable) {
    int tapped = 0;
    // The outer function runs while the script is read and takes its argument then; the step it
    // returns runs later. `path` is captured by value because the local is gone by that time,
    // while `tapped` belongs to the test and may be captured by reference.
    commands.add("tap", "tap PATH", [&](ScriptArguments& a) -> AutomationStep {
        const std::string path = a.word("PATH");
        return [&tapped, path](AutomationContext& c) {
            if (!c.engine().scene().find(path)) throw ScriptError("no object \"" + path + "\"");
            ++tapped;
        };
    });
    dump.addSection([](engine::Engine&, nlohmann::json& out) { out["score"] = 7; });
    engine.scene().root().createChild("Table")->createChild("PileDeck")->setLocalPosition({1, 2, 3});
    engine.scene().find("Table")->setActive(false);
    run("tap \"Table/PileDeck\"\n");
    EXPECT_EQ(tapped, 1);
    try {
        // The command is well formed, so the failure must arise in the running step and come out
        // as a runtime_error carrying file and line. The ScriptError handler stands first, so an
        // error of that type is judged there.
        run("advance 1\n\ntap Nowhere\n");
        ADD_FAILURE() << "an unknown object was tapped";
    } catch (const ScriptError& e) {
        ADD_FAILURE() << "a line that fails while running is no malformed line: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "test.txt:3: no object \"Nowhere\"");
    }
    const nlohmann::json d = dump.build(engine);
    EXPECT_EQ(d["score"], 7);
    EXPECT_EQ(d["scene"], engine.scene().name());
    // An ASSERT is used because indexing a const JSON array past its end is undefined; the test
    // must stop if the child is not listed.
    ASSERT_EQ(d["objects"].size(), 2u);
    EXPECT_EQ(d["objects"][1]["path"], "Table/PileDeck");
    EXPECT_EQ(d["objects"][1]["name"], "PileDeck");
    EXPECT_EQ(d["objects"][1]["position"], nlohmann::json::array({1.0, 2.0, 3.0}));
    // PileDeck itself was not switched off. It counts as inactive because its parent Table is.
    EXPECT_EQ(d["objects"][1]["active"], false);
}

TEST(SplitWordsTest, QuotesKeepSpaces) {
    EXPECT_EQ(splitWords("  tap \"Main Camera/Canvas\"\tx "),
              (std::vector<std::string>{"tap", "Main Camera/Canvas", "x"}));
    // An empty pair of quotes still makes a word, which is how `dump ""` can be reported as an
    // empty FILE and not as a missing one.
    EXPECT_EQ(splitWords("dump \"\""), (std::vector<std::string>{"dump", ""}));
}

TEST(AutomationProgramTest, SameSeedAndScriptWriteTheSameBytes) {
    // Separate folders keep the second run from finding data saved by the first.
    const TempFolder first{"automation-test"};
    const TempFolder second{"automation-test"};
    const std::string arguments = "--headless --size 1280x720 --seed 42 --data-dir data --script '" +
                                  (scripts / "deterministic.txt").string() + "'";
    const ProgramRun a = runProgram(first.path, arguments);
    const ProgramRun b = runProgram(second.path, arguments);
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    const std::string dumpA = readFile(first.path / "state.json");
    // Two missing files would both read as empty strings and compare equal, so the first dump must
    // have content.
    ASSERT_FALSE(dumpA.empty());
    EXPECT_EQ(dumpA, readFile(second.path / "state.json"));
    const nlohmann::json parsed = nlohmann::json::parse(dumpA);
    EXPECT_TRUE(parsed.contains("scene"));
    EXPECT_TRUE(parsed["objects"].is_array());
    // The run starts at 1280x720 but the picture must measure 720x1280, so it has to reflect a
    // change of size made during the run. A matching size also shows that the file exists before
    // its bytes are compared.
    EXPECT_EQ(pngSize(first.path / "table.png"), (std::pair{720, 1280}));
    EXPECT_EQ(readFile(first.path / "table.png"), readFile(second.path / "table.png"));
}

TEST(AutomationProgramTest, MalformedLineStopsWithStatusTwoAndItsNumber) {
    const TempFolder dir{"automation-test"};
    const ProgramRun run = runProgram(
        dir.path, "--headless --data-dir data --script '" + (scripts / "malformed.txt").string() + "'");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("malformed.txt:4:"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir.path / "never.json"));
}

TEST(AutomationProgramTest, BadScriptsAndAssetFoldersStopWithStatusTwoAndFailingCommandsWithOne) {
    const TempFolder dir{"automation-test"};
    // This creates a directory with a script-like name, for the case in which the script is not a
    // regular file.
    fs::create_directories(dir.path / "folder.txt");
    fs::create_directories(dir.path / "empty-assets");
    // The temporary streams close at the end of their statements, so the scripts are fully written
    // before the program reads them.
    std::ofstream(dir.path / "missing-object.txt") << "advance 0.1\ntap NoSuchObject\ndump never.json\n";
    std::ofstream(dir.path / "good.txt") << "advance 0.1\n";
    struct Case {
        const char* what;
        std::string arguments;
        int status;
        std::string message;
    };
    // Status 2 means the run was refused before the script started; status 1 means a command
    // failed while it ran.
    const Case cases[] = {
        {"a folder as the script", "--script folder.txt", 2, "folder.txt is not a regular file"},
        {"a missing script", "--script none.txt", 2, "cannot read the script"},
        {"a missing asset folder", "--assets no-such-folder --script good.txt", 2,
         "--assets no-such-folder: no such folder"},
        {"an asset folder without the scene", "--assets empty-assets --script good.txt", 2,
         "Scenes/Game.json is missing"},
        {"an object not found while running", "--script missing-object.txt", 1, "missing-object.txt:2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runProgram(dir.path, "--headless --data-dir data " + c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // The dump stands on the line after the failing `tap`, so a file here would mean that the
    // script went on after an error.
    EXPECT_FALSE(fs::exists(dir.path / "never.json"));
}

TEST(AutomationProgramTest, ScreenshotOfTheStartScreen) {
    const TempFolder dir{"automation-test"};
    const ProgramRun run = runProgram(dir.path, "--screenshot start.png --data-dir data");
    ASSERT_EQ(run.status, 0) << run.output;
    // No size was given, so this also pins the default of 1280x720.
    EXPECT_EQ(pngSize(dir.path / "start.png"), (std::pair{1280, 720}));
}

TEST(AutomationProgramTest, BadCommandLineExitsWithStatusTwo) {
    const TempFolder dir{"automation-test"};
    const ProgramRun run = runProgram(dir.path, "--no-such-option");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--no-such-option"), std::string::npos) << run.output;
}
