/*
 * Builds the JSON picture of the running game: both scenes' objects, the sounds played, then
 * whatever the added sections write. Each object tree is flattened depth first into one list, a
 * parent before its children.
 */
#include "app/AutomationDump.h"

#include "engine/Engine.h"
#include "engine/WorldText.h"

namespace app {

namespace {

void addObjects(const engine::SceneObject& node, nlohmann::json& out) {
    // The node passed in gets no entry itself, so scene roots are left out. Inactive objects are
    // listed too, marked by "active".
    for (const auto& child : node.children()) {
        const engine::Vec3 p = child->position();
        nlohmann::json entry = {{"path", child->path()},
                                {"name", child->name()},
                                {"position", {p.x, p.y, p.z}},
                                {"active", child->activeInHierarchy()}};
        if (const auto* text = child->getComponent<engine::WorldText>()) {
            entry["text"] = text->text();
            entry["alpha"] = text->color().a;
        }
        out.push_back(std::move(entry));
        addObjects(*child, out);
    }
}

nlohmann::json objectsOf(const engine::Scene& scene) {
    // Starts as an array so that a scene without objects gives [] and not null.
    nlohmann::json objects = nlohmann::json::array();
    addObjects(scene.root(), objects);
    return objects;
}

}  // namespace

nlohmann::json AutomationDump::build(engine::Engine& engine) const {
    nlohmann::json out = nlohmann::json::object();
    out["scene"] = engine.scene().name();
    out["objects"] = objectsOf(engine.scene());
    out["persistentObjects"] = objectsOf(engine.persistentScene());
    out["soundsPlayed"] = engine.audio().history();
    for (const auto& section : sections_) section(engine, out);
    return out;
}

}  // namespace app
