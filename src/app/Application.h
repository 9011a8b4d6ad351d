// The solitaire program: reads the command line, opens the window or the headless screen, starts the engine
// and the game, and runs the frame loop, an automation script or a one-frame screenshot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AutomationCommands.h"
#include "app/AutomationDump.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace engine {
class Engine;
}
namespace engine::ui {
class UiRoot;
}
namespace platform {
class AnalyticsLog;
class TestAdNetwork;
}  // namespace platform
namespace ui {
class FPSDisplay;
}

namespace app {

class AutomationScript;

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes the game controller once the command line is read; without one the start screen is the
    // "Game" scene when the assets have it, else the table background alone.
    void setGameFactory(GameFactory factory) { factory_ = std::move(factory); }
    // The script commands and dump sections; add to them before run().
    AutomationCommands& automationCommands() { return commands_; }
    AutomationDump& automationDump() { return dump_; }

    // `args` excludes the program name. Returns the exit status: 0 done, 1 failed while running, 2 bad
    // command line or script.
    int run(const std::vector<std::string>& args);

private:
    int start(const CommandLine& options);
    void makeEngine(const CommandLine& options);
    void makeAdServices(const CommandLine& options);
    void loadStartScene(const CommandLine& options);
    void startGame();
    void addAdsController();
    void addShellKeys();
    int runWindow();
    // Waits for an event while nothing on the table can change (at most until the next timed step); false
    // when it did not sleep.
    bool sleepWhileIdle();
    // Runs all but the last of the frames `elapsed` seconds hold; returns the last frame's step.
    double runSleptFrames(double elapsed);
    int runScript(const AutomationScript& script);
    int takeScreenshot(const std::string& file);
    void finish();

    GameFactory factory_;
    AutomationCommands commands_;
    AutomationDump dump_;
    std::unique_ptr<engine::Engine> engine_;
    // Made with the engine, before any scene is loaded: scene files describe the interface.
    std::unique_ptr<engine::ui::UiRoot> interface_;
    // The frame-time line, on the engine's persistent root.
    ui::FPSDisplay* frameTimes_ = nullptr;
    // The ad service and analytics the advertising controller uses; torn down before the engine's scenes.
    std::unique_ptr<platform::AnalyticsLog> analytics_;
    std::unique_ptr<platform::TestAdNetwork> adNetwork_;
    // Torn down before the engine, whose scene it uses.
    std::unique_ptr<GameHost> game_;
    bool gameStarted_ = false;
};

}  // namespace app
