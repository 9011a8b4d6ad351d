// The root of an interface tree: a reference width of canvas units (1280 in landscape, 720 in portrait)
// stretched over the screen's width, the height following the screen's shape.
#pragma once

#include "engine/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas : public Component {
public:
    static constexpr float landscapeReferenceWidth = 1280.0f;
    static constexpr float portraitReferenceWidth = 720.0f;

    // The screen size is read from the camera, so the canvas follows every resize.
    explicit Canvas(const Camera& camera) : camera_(camera) {}

    int screenWidth() const;
    int screenHeight() const;
    // A square screen counts as landscape, as the table arrangement does.
    bool landscape() const { return screenWidth() >= screenHeight(); }
    float referenceWidth() const { return landscape() ? landscapeReferenceWidth : portraitReferenceWidth; }
    // Screen pixels per canvas unit.
    float scale() const;
    // Canvas size in canvas units: the reference width by the height that fills the screen.
    Vec2 size() const;

    // Canvas units (origin at the screen centre, y up) to screen pixels (origin top-left, y down).
    Affine2 toScreen() const;
    Frame rootFrame() const { return {Affine2{}, size(), {0.5f, 0.5f}}; }

private:
    const Camera& camera_;
};

}  // namespace engine::ui
