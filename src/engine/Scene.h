// A named tree of scene objects with destruction notices for the services that track objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Scene {
public:
    using DestroyListener = std::function<void(SceneObject&)>;

    explicit Scene(std::string name = {});
    ~Scene();

    const std::string& name() const { return name_; }
    SceneObject& root() { return *root_; }
    const SceneObject& root() const { return *root_; }

    // Path from the root, e.g. "Canvas/newGamePopup/NewGame".
    SceneObject* find(std::string_view path) const { return root_->find(path); }
    SceneObject* findOrLog(std::string_view path) const { return root_->findOrLog(path); }

    // Listeners hear of every object removed from this scene, once, before it is freed.
    int addDestroyListener(DestroyListener listener);
    void removeDestroyListener(int handle);
    void notifyDestroyed(SceneObject& object);

    // Frees every object whose destroy() was called and every component given to destroyComponent().
    void flushDestroyed();
    void markForDestroy(SceneObject& object) { doomed_.push_back(object.id()); }

private:
    void flushIn(SceneObject& node);

    std::string name_;
    std::unique_ptr<SceneObject> root_;
    std::vector<std::pair<int, DestroyListener>> listeners_;
    std::vector<long> doomed_;
    int nextListener_ = 1;
};

}  // namespace engine
