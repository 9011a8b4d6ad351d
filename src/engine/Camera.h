// Orthographic camera centred on the origin looking along +z; converts between screen pixels and world units.
#pragma once

#include "engine/Vec3.h"

namespace engine {

class Camera {
public:
    // Half the visible height in world units.
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size) { size_ = size; }
    // Width over height of the screen, updated when the screen changes.
    float aspect() const { return pixelHeight_ > 0 ? static_cast<float>(pixelWidth_) / pixelHeight_ : 1.0f; }
    void setScreen(int pixelWidth, int pixelHeight) {
        pixelWidth_ = pixelWidth;
        pixelHeight_ = pixelHeight;
    }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const Vec3& position() const { return position_; }
    void setPosition(const Vec3& p) { position_ = p; }

    // Screen point (pixels from the top-left) with z = distance in front of the camera.
    Vec3 worldToScreen(const Vec3& world) const;
    Vec3 screenToWorld(const Vec3& screen) const;
    // World units per screen pixel.
    float unitsPerPixel() const { return pixelHeight_ > 0 ? 2.0f * size_ / pixelHeight_ : 0.0f; }

private:
    float size_ = 5.0f;
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
    Vec3 position_{0.0f, 0.0f, -10.0f};
};

}  // namespace engine
