/*
 * Derives the canvas's scale, size and screen mapping from the camera's pixel size on each call,
 * caching nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"

namespace engine::ui {

int Canvas::screenWidth() const { return camera_.pixelWidth(); }

int Canvas::screenHeight() const { return camera_.pixelHeight(); }

float Canvas::scale() const {
    const int w = screenWidth();
    return w > 0 ? static_cast<float>(w) / referenceWidth() : 1.0f;
}

Vec2 Canvas::size() const {
    const float s = scale();
    return {referenceWidth(), static_cast<float>(screenHeight()) / s};
}

Affine2 Canvas::toScreen() const {
    const float s = scale();
    // Negative `s` flips y: on a 1280 by 720 screen (0, 100) lands at (640, 260).
    return {s, 0.0f, 0.0f, -s, screenWidth() * 0.5f, screenHeight() * 0.5f};
}

}  // namespace engine::ui
