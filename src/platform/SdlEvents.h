// Turns SDL's window, mouse, wheel, finger and key events into the engine's input events (one finger, the keys as
// pressed).
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/InputEvent.h"

namespace platform {

class SdlEvents {
public:
    // Finger positions arrive normalised; the screen size turns them into pixels.
    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Mouse positions arrive in window points; high-density screens draw more pixels than that.
    void setPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio > 0.0f ? ratio : 1.0f; }
    void translate(const SDL_Event& event, std::vector<engine::InputEvent>& out);

private:
    void mouse(const SDL_Event& event, std::vector<engine::InputEvent>& out) const;
    void wheel(const SDL_MouseWheelEvent& event, std::vector<engine::InputEvent>& out) const;
    void finger(const SDL_TouchFingerEvent& event, std::vector<engine::InputEvent>& out);
    void window(const SDL_WindowEvent& event, std::vector<engine::InputEvent>& out);
    static std::optional<engine::KeyPress> key(const SDL_KeyboardEvent& event);

    int width_ = 0;
    int height_ = 0;
    float pixelsPerPoint_ = 1.0f;
    // The game follows one finger; others are ignored until it lifts.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace platform
