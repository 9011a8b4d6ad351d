// Which interface element shows which text key: every dialog's assignments in the order the one-time text pass
// applies them, so the whole interface can be checked against the text tables.
#pragma once

#include <span>

namespace ui {

struct TextAssignment {
    // The object the path starts from, found by name in the scene.
    const char* owner;
    // Below the owner.
    const char* path;
    const char* key;
};

// Bars, info blocks, the landscape and portrait settings dialogs, scoring, statistics, win, auto-complete,
// undo, new game, rate, information, no more moves, quit and customization, in that order.
std::span<const TextAssignment> interfaceTextAssignments();

}  // namespace ui
