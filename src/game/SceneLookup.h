// Finding scene objects by their name anywhere below a root, the way the game refers to its scene's parts.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

// The first object named `name` in a depth-first walk below `root` (root excluded), or null.
engine::SceneObject* findNamed(const engine::SceneObject& root, std::string_view name);
