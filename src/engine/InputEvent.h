// Events a backend or an automation script feeds into the frame loop.
#pragma once

namespace engine {

// A key as the keyboard gives it, with the modifiers held: a printable key by its lower-case character, the
// others by the codes below. What a key does is for the game to say.
struct KeyPress {
    // The device's back key.
    static constexpr int back = 0x110001;
    static constexpr int escape = 0x1b;
    static constexpr int tab = 0x09;
    static constexpr int enter = 0x0d;
    // F1 to F24.
    static constexpr int function(int n) { return 0x110100 + n; }

    int code = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    // The system key (Command, Windows).
    bool meta = false;

    bool operator==(const KeyPress&) const = default;
};

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Resize, Pause, Resume, Quit };
    Kind kind = Kind::PointerMove;
    float x = 0.0f;  // pointer position in screen pixels from the top-left
    float y = 0.0f;
    KeyPress key{};
    int width = 0;  // Resize
    int height = 0;
    // Wheel: notches turned at the pointer (x, y), fractions from a touchpad; positive away from the player,
    // which scrolls towards the top.
    float notches = 0.0f;

    static InputEvent pointer(Kind kind, float x, float y) { return {kind, x, y, {}, 0, 0}; }
    static InputEvent wheel(float x, float y, float notches) { return {Kind::Wheel, x, y, {}, 0, 0, notches}; }
    static InputEvent keyDown(KeyPress key) { return {Kind::KeyDown, 0, 0, key, 0, 0}; }
    static InputEvent resize(int w, int h) { return {Kind::Resize, 0, 0, {}, w, h}; }
    static InputEvent of(Kind kind) { return {kind, 0, 0, {}, 0, 0}; }
};

}  // namespace engine
