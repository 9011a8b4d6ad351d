// Script commands that touch things by name ("tap newGamePopup/NewGame", "drag 3_13 PileTable2 0.5") and
// the interface part of the automation dump.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

class AutomationCommands;

// "tap PATH": finger down at the centre of a shown interface element or world object, one frame, up, one
// frame. "drag PATH PATH SECONDS": down on the first, one move per frame to the second over that time, up,
// one frame. An unknown or hidden PATH stops the script with an error naming it.
void addInterfaceCommands(AutomationCommands& commands);

// Adds "interface": every element with its path, shown flag, text (when it has one) and screen box in pixels.
void addInterfaceDump(engine::Engine& engine, nlohmann::json& out);

// Adds "confirmation": the question waiting for "confirm yes|no" (title, message, confirmLabel, cancelLabel),
// or null when none waits.
void addConfirmationDump(engine::Engine& engine, nlohmann::json& out);

}  // namespace app
