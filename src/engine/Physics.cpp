/*
 * Finds the box colliders a ray passes through by walking the object tree depth first and testing
 * the world bounds of the enabled ones. raycastAll scales the direction to unit length, so
 * distances come out in world units; collect then gathers hits in tree order, and a stable sort
 * puts them nearest first.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Slab test; returns the entry distance along a unit direction.
std::optional<float> intersect(const Bounds& b, const Vec3& o, const Vec3& d, float length) {
    float tmin = 0.0f;
    float tmax = length;
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces is between them along its whole length or nowhere,
        // and dividing by the tiny component must be avoided.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        // With origin 0, faces at 2 and 4 and direction -1, these are -2 and -4, swapped to -4 and
        // -2; tmax then drops below tmin's 0, so a box behind the origin is a miss.
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

void collect(const SceneObject& node, const Vec3& o, const Vec3& d, float length, std::vector<RaycastHit>& hits) {
    // Returning before the loop over the children drops the whole subtree, whatever the children's
    // own flags say.
    if (!node.activeSelf() || node.destroyPending()) return;
    if (auto* collider = node.getComponent<BoxCollider>(); collider && collider->enabled()) {
        const Bounds b = collider->worldBounds();
        if (!b.contains(o))
            if (auto t = intersect(b, o, d, length))
                hits.push_back({const_cast<SceneObject*>(&node), collider, *t, o + d * *t});
    }
    for (const auto& child : node.children()) collect(*child, o, d, length, hits);
}

}  // namespace

std::vector<RaycastHit> raycastAll(const SceneObject& root, const Vec3& origin, const Vec3& direction, float length) {
    std::vector<RaycastHit> hits;
    const float n = direction.length();
    // A zero direction cannot be scaled to unit length, so it hits nothing.
    if (n <= 0.0f) return hits;
    collect(root, origin, direction * (1.0f / n), length, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
