// Ray casts against the box colliders of a scene.
#pragma once

#include <vector>

#include "engine/Vec3.h"

namespace engine {

class SceneObject;
class BoxCollider;

struct RaycastHit {
    SceneObject* object = nullptr;
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    Vec3 point;
};

// Every active, enabled collider under `root` that the ray meets within `length`, nearest first.
// A collider that contains the ray's origin is not hit.
std::vector<RaycastHit> raycastAll(const SceneObject& root, const Vec3& origin, const Vec3& direction, float length);

}  // namespace engine
