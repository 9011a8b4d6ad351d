// The game controller as the application shell sees it: set up from the command line, started on the
// loaded start scene, and asked for its state by the automation dump.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameOptions.h"

namespace engine {
class Engine;
}

namespace app {

class AutomationCommands;

class GameHost {
public:
    virtual ~GameHost() = default;

    // Takes the command-line choices before anything is on screen. Returns an error message for a bad value
    // (e.g. a deal code that does not name 52 cards); the program then prints it and exits with status 2.
    virtual std::string applyOptions(const GameOptions& options) = 0;
    // The scene loaded from <assets>/Scenes/<name>.json before start().
    virtual std::string startScene() const { return "Game"; }
    // Runs once the start scene is loaded, before the first frame. The game keeps `engine` for the whole run
    // and hooks itself in there (frame callbacks, pause, resume and quit listeners).
    virtual void start(engine::Engine& engine) = 0;
    // Adds the game's fields at the top level of an automation dump.
    virtual void dump(nlohmann::json& out) const = 0;
    // Adds the game's own automation commands, before the script is read.
    virtual void addCommands(AutomationCommands&) {}
};

using GameFactory = std::function<std::unique_ptr<GameHost>()>;

}  // namespace app
