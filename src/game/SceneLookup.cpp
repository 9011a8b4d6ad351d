/*
 * Searches each child's whole subtree before its next sibling, so a deeper object can win over a
 * later sibling.
 */
#include "game/SceneLookup.h"

#include "engine/SceneObject.h"

engine::SceneObject* findNamed(const engine::SceneObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (engine::SceneObject* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}
