// Builds scenes from scene description files (JSON under the asset folder's "Scenes/"), at once or over frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Resources;

// Builds one kind of component from its description; registered by name ("sprite", "collider", ...).
using ComponentFactory = std::function<void(SceneObject&, const nlohmann::json&, Resources&)>;

class SceneLoader {
public:
    explicit SceneLoader(Resources& resources);
    ~SceneLoader();

    void registerComponent(const std::string& type, ComponentFactory factory);

    // Parses `description` and builds the whole scene. Errors throw std::runtime_error with the reason.
    std::unique_ptr<Scene> build(const std::string& sceneName, const nlohmann::json& description);
    std::unique_ptr<Scene> load(const std::string& sceneName);
    // Builds a subtree (a prefab-like description of one object) under `parent`.
    SceneObject* instantiate(const nlohmann::json& node, SceneObject& parent);
    // The scene's file; a name that differs from the file's only in case finds it too.
    std::string sceneFile(const std::string& sceneName) const;

    // A load spread over frames: each step builds a slice of objects; activation may be held back.
    class Pending {
    public:
        // 0 to 0.9 while building; a built scene waits at 0.9 until its activation is allowed.
        float progress() const;
        bool built() const { return next_ >= nodes_.size(); }
        bool allowActivation = true;
        bool readyToActivate() const { return built() && allowActivation; }
        std::unique_ptr<Scene> take() { return std::move(scene_); }
        const std::string& name() const { return name_; }

    private:
        friend class SceneLoader;
        struct Node {
            const nlohmann::json* description;
            std::size_t parent;  // index in nodes_, or npos for the root
        };
        std::string name_;
        std::unique_ptr<nlohmann::json> description_;
        std::unique_ptr<Scene> scene_;
        std::vector<Node> nodes_;
        std::vector<SceneObject*> built_;
        std::size_t next_ = 0;
    };
    std::unique_ptr<Pending> beginLoad(const std::string& sceneName);
    // Builds up to `objects` more objects of a pending load.
    void step(Pending& pending, std::size_t objects);

private:
    SceneObject* buildNode(const nlohmann::json& node, SceneObject& parent);
    static void flatten(const nlohmann::json& node, std::size_t parent, std::vector<Pending::Node>& out);

    Resources& resources_;
    std::map<std::string, ComponentFactory> factories_;
};

}  // namespace engine
