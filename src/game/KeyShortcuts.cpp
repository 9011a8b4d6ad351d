/*
 * Translates key presses into shortcuts and back. shortcutOf holds the rules, shortcutPressed
 * applies them to the frame's presses, and keyOf gives a press that shortcutOf maps back to the
 * same shortcut, so a key changed in one switch must change in the other.
 */
#include "game/KeyShortcuts.h"

#include <algorithm>

#include "engine/Engine.h"

using engine::KeyPress;

std::optional<Shortcut> shortcutOf(const KeyPress& key) {
    // Shift is left out because the Tab case reads it to choose the direction.
    const bool plain = !key.ctrl && !key.alt && !key.meta;
    switch (key.code) {
    case KeyPress::escape: return Shortcut::escape;
    case 'z':
        if (key.ctrl && !key.shift) return Shortcut::undo;
        break;
    case 'h':
        if (plain) return Shortcut::hint;
        break;
    case 'n':
        if (plain) return Shortcut::newGame;
        break;
    // Like Escape, the function keys ignore modifiers.
    case KeyPress::function(11): return Shortcut::fullScreen;
    case KeyPress::function(3): return Shortcut::frameTimes;
    case KeyPress::tab:
        if (plain) return key.shift ? Shortcut::focusPrevious : Shortcut::focusNext;
        break;
    case KeyPress::enter:
    case ' ':
        if (plain) return Shortcut::pressFocused;
        break;
    default: break;
    }
    return std::nullopt;
}

bool shortcutPressed(const engine::Engine& engine, Shortcut shortcut) {
    const auto& keys = engine.keysPressed();
    // A press that maps to nothing yields an empty optional, which equals no shortcut.
    return std::any_of(keys.begin(), keys.end(),
                       [shortcut](const KeyPress& key) { return shortcutOf(key) == shortcut; });
}

KeyPress keyOf(Shortcut shortcut) {
    switch (shortcut) {
    case Shortcut::escape: return {KeyPress::escape};
    case Shortcut::undo: return {'z', true};
    case Shortcut::hint: return {'h'};
    case Shortcut::newGame: return {'n'};
    case Shortcut::fullScreen: return {KeyPress::function(11)};
    case Shortcut::frameTimes: return {KeyPress::function(3)};
    case Shortcut::focusNext: return {KeyPress::tab};
    case Shortcut::focusPrevious: return {KeyPress::tab, false, true};
    // Space asks for this too; one key is enough here.
    case Shortcut::pressFocused: return {KeyPress::enter};
    }
    return {};
}
