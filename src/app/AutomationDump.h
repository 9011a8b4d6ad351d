// The automation dump: the scene's objects, then whatever each registered section adds at the top level.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Adds fields to the dump's top-level object.
using DumpSection = std::function<void(engine::Engine&, nlohmann::json&)>;

class AutomationDump {
public:
    void addSection(DumpSection section) { sections_.push_back(std::move(section)); }
    // {"scene": name, "objects": [...], "persistentObjects": [...], and the sections' fields}; each object
    // has "path", "name", "position" (world [x, y, z]) and "active" (active in the hierarchy).
    nlohmann::json build(engine::Engine& engine) const;

private:
    std::vector<DumpSection> sections_;
};

}  // namespace app
