// What the desktop keys do: Escape, Ctrl+Z undo, H hint, N new game, F11 full screen, F3 the frame times, and in
// a dialog Tab and Shift+Tab to move the keyboard focus, Enter or Space to press the focused control.
#pragma once

#include <optional>

#include "engine/InputEvent.h"

namespace engine {
class Engine;
}

enum class Shortcut { escape, undo, hint, newGame, fullScreen, frameTimes, focusNext, focusPrevious, pressFocused };

// The shortcut a key asks for, if any. Letters count only without Ctrl, Alt or the system key (Shift is
// allowed); undo is Ctrl+Z without Shift, which many programs keep for redo.
std::optional<Shortcut> shortcutOf(const engine::KeyPress& key);
// Whether a key pressed this frame asks for `shortcut`.
bool shortcutPressed(const engine::Engine& engine, Shortcut shortcut);
// The key that asks for `shortcut`, as a script presses it.
engine::KeyPress keyOf(Shortcut shortcut);
