/*
 * Converts between pixels and world units, flipping y because it grows downward on the screen and
 * upward in the world.
 */
#include "engine/Camera.h"

namespace engine {

Vec3 Camera::worldToScreen(const Vec3& w) const {
    const float k = unitsPerPixel();
    if (k <= 0.0f) return {};
    // With the default camera a unit is 72 pixels, so world (1, 1) lands on pixel (712, 288).
    return {(w.x - position_.x) / k + pixelWidth_ * 0.5f, pixelHeight_ * 0.5f - (w.y - position_.y) / k,
            w.z - position_.z};
}

Vec3 Camera::screenToWorld(const Vec3& s) const {
    const float k = unitsPerPixel();
    return {position_.x + (s.x - pixelWidth_ * 0.5f) * k, position_.y + (pixelHeight_ * 0.5f - s.y) * k,
            position_.z + s.z};
}

}  // namespace engine
