/*
 * Owns the object tree and frees doomed objects at a moment the caller picks. Objects report
 * through markForDestroy, flushDestroyed sweeps the tree, and each object's destructor calls back
 * into notifyDestroyed to tell the listeners.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {
    root_->setSceneRecursive(this);
}

Scene::~Scene() {
    // Listeners belong to services that may already be gone; tear down silently.
    listeners_.clear();
    root_.reset();
}

int Scene::addDestroyListener(DestroyListener listener) {
    const int handle = nextListener_++;
    listeners_.emplace_back(handle, std::move(listener));
    return handle;
}

void Scene::removeDestroyListener(int handle) {
    std::erase_if(listeners_, [handle](const auto& entry) { return entry.first == handle; });
}

void Scene::notifyDestroyed(SceneObject& object) {
    for (auto& [handle, listener] : listeners_) listener(object);
}

void Scene::flushDestroyed() {
    if (doomed_.empty()) return;
    // The ids just signal that a sweep is due. Clearing them first keeps marks made by listeners
    // during the sweep for the next flush.
    doomed_.clear();
    flushIn(*root_);
}

void Scene::flushIn(SceneObject& node) {
    node.removePendingComponents();
    auto& children = node.children_;
    for (std::size_t i = 0; i < children.size();) {
        if (children[i]->destroyPending_) {
            // The object leaves the list before it dies, so listeners no longer meet it among its
            // siblings. The index stays put because the next sibling moves into this place.
            std::unique_ptr<SceneObject> doomed = std::move(children[i]);
            children.erase(children.begin() + static_cast<long>(i));
            doomed.reset();
        } else {
            flushIn(*children[i]);
            ++i;
        }
    }
}

}  // namespace engine
