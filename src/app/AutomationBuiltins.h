// The commands every automation script has: pointer, keys, time, screen size, application events and output.
#pragma once

namespace app {

class AutomationCommands;

// down X Y, move X Y, up, key back|undo|hint|newgame|fullscreen, advance SECONDS, resize W H, pause, resume,
// quit, screenshot FILE.png, dump FILE.json.
void addBuiltinCommands(AutomationCommands& commands);

}  // namespace app
