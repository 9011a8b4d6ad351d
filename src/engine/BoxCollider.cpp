/*
 * Turns a collider's eight corners into world space and encloses them, so a rotated box yields a
 * larger axis-aligned one.
 */
#include "engine/BoxCollider.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

Bounds BoxCollider::worldBounds() const {
    const Matrix4 m = owner()->worldMatrix();
    Bounds b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    // Bits 0, 1 and 2 of i choose the side on x, y and z: i = 5 is the +x, -y, +z corner.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{center_.x + ((i & 1) ? 0.5f : -0.5f) * size_.x,
                          center_.y + ((i & 2) ? 0.5f : -0.5f) * size_.y,
                          center_.z + ((i & 4) ? 0.5f : -0.5f) * size_.z};
        const Vec3 w = m.transformPoint(corner);
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), std::min(b.min.z, w.z)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), std::max(b.max.z, w.z)};
    }
    return b;
}

}  // namespace engine
