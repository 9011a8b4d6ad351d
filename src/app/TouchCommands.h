// Script commands that play the table with a finger placed in table units, so flows do not depend on the
// window's pixels: "hold PATH [DX DY]", "glide PATH [DX DY] SECONDS" and "nudge DX DY SECONDS".
#pragma once

namespace app {
class AutomationCommands;
}

// "hold": the finger goes down on the named world object (a card such as 1_8, a pile such as PileTable3), DX DY
// table units from its centre, and stays down for one frame. "glide": the held finger moves, one step per frame,
// to the named object's centre plus DX DY. "nudge": it moves by DX DY from where it is. "up" lifts it. An
// unknown or hidden object stops the script with an error naming it.
void addTouchCommands(app::AutomationCommands& commands);
