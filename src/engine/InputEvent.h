// Events a backend or an automation script feeds into the frame loop.
#pragma once

namespace engine {

// Back is the device's back key; Escape is the desktop's cancel key, which asks before leaving the game. Tab,
// ShiftTab, Enter and Space move and press the keyboard focus in a dialog.
enum class Key { Back, Escape, Undo, Hint, NewGame, Fullscreen, FrameTimes, Tab, ShiftTab, Enter, Space };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Resize, Pause, Resume, Quit };
    Kind kind = Kind::PointerMove;
    float x = 0.0f;  // pointer position in screen pixels from the top-left
    float y = 0.0f;
    Key key = Key::Back;
    int width = 0;  // Resize
    int height = 0;
    // Wheel: notches turned at the pointer (x, y), fractions from a touchpad; positive away from the player,
    // which scrolls towards the top.
    float notches = 0.0f;

    static InputEvent pointer(Kind kind, float x, float y) { return {kind, x, y, Key::Back, 0, 0}; }
    static InputEvent wheel(float x, float y, float notches) { return {Kind::Wheel, x, y, Key::Back, 0, 0, notches}; }
    static InputEvent keyDown(Key key) { return {Kind::KeyDown, 0, 0, key, 0, 0}; }
    static InputEvent resize(int w, int h) { return {Kind::Resize, 0, 0, Key::Back, w, h}; }
    static InputEvent of(Kind kind) { return {kind, 0, 0, Key::Back, 0, 0}; }
};

}  // namespace engine
