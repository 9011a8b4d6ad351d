// The solitaire program's command line: window or headless, sizes, folders, automation and the game's choices.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace app {

// A bad or unknown option; the program reports it and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool headless = false;
    int width = 1280;
    int height = 720;
    // 0: ask the display (window) or 96 (headless).
    float dpi = 0.0f;
    std::string assetDir = SOLITAIRE_ASSET_DIR;
    // Empty: the user's data folder (see defaultDataDir).
    std::string dataDir;
    std::string script;
    // Headless: draw one frame of the start screen to this PNG and exit.
    std::string screenshot;
    // Shows the frame-time line from the start (F3 switches it on the desktop).
    bool fps = false;
    GameOptions game;
    // "loading", "splash" or "game"; empty: the loading scene in a window, the game scene headless.
    std::string startScene;
    // "test": the built-in test ad network; "off": the same network with full-screen ads switched off.
    std::string ads = "test";
    // The test network's answers: seconds until a load is answered, the chance of a fill, and a fixed sequence
    // of fills (o) and failures (x) for the first requests. Unset: the data folder's test_ads.json, else defaults.
    std::optional<double> adLatency;
    std::optional<double> adFillRate;
    std::optional<std::string> adSequence;
};

// `args` excludes the program name. Throws UsageError naming the offending option.
CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// $XDG_DATA_HOME/solitaire, else ~/.local/share/solitaire. Throws std::runtime_error without a home folder.
std::string defaultDataDir();

}  // namespace app
