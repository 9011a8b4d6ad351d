/*
 * Implements the tree node that a scene is made of: it owns its children and components and holds
 * plain pointers back to its parent and scene. Just the local transform is stored; world values
 * are worked out on each call by walking up the parents. Ownership moves through addChild and
 * detach, from which setParent is put together. Destruction takes two steps: destroy and
 * destroyComponent set flags, and the scene's next flush frees what is flagged.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// The counter only goes up, so an id is not reused after its object is gone.
long nextObjectId = 1;
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), id_(nextObjectId++) {}

SceneObject::~SceneObject() {
    // Children go first so listeners see a subtree torn down from the leaves.
    children_.clear();
    // The components are still alive at this point, so a listener can look at them, while the
    // children are already gone.
    if (scene_) scene_->notifyDestroyed(*this);
    // Components go in the reverse order of their adding, so one added later may hold on to an earlier one
    // (a guard listening to the scroll bar beside it) until its own end.
    while (!components_.empty()) components_.pop_back();
}

// One inactive ancestor is enough to make the answer false, even when this object's own flag is
// set.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

Matrix4 SceneObject::localMatrix() const { return Matrix4::trs(localPosition_, localEuler_, localScale_); }

Matrix4 SceneObject::worldMatrix() const { return worldMatrixWith(localMatrix()); }

Matrix4 SceneObject::worldMatrixWith(const Matrix4& local) const {
    Matrix4 m = local;
    // Each ancestor multiplies from the left, so an object with local matrix L under P under G
    // gets G * P * L. Taking the local matrix as an argument lets a caller ask for the world
    // matrix of a transform that is not stored.
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 SceneObject::position() const { return worldMatrix().translation(); }

void SceneObject::setPosition(const Vec3& world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // The inverse of the parent's world matrix brings the point into the parent's space: below an
    // unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    localPosition_ = parent_->worldMatrix().inverseAffine().transformPoint(world);
}

SceneObject* SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    // The whole subtree takes over this object's scene, or none if this object has none, so its
    // later destruction is reported to the right listeners.
    raw->setSceneRecursive(scene_);
    children_.push_back(std::move(child));
    return raw;
}

SceneObject* SceneObject::createChild(std::string name) {
    return addChild(std::make_unique<SceneObject>(std::move(name)));
}

// The caller becomes the owner, and dropping the result destroys the object. The scene pointer
// keeps its old value until addChild sets a new one. An object without a parent gives null.
std::unique_ptr<SceneObject> SceneObject::detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (!newParent || newParent == parent_) return;
    // The world position must be read while the old parent is still linked. It is the one thing
    // restored afterwards; rotation and scale keep their local values and so follow the new
    // parent.
    const Vec3 world = position();
    std::unique_ptr<SceneObject> self = detach();
    if (!self) return;
    newParent->addChild(std::move(self));
    if (keepWorldPosition) setPosition(world);
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::directChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* node = this;
    // An empty path returns this object itself, and "A/" finds the same as "A". Each step takes
    // the first child of that name, so a second sibling with the same name is not tried when the
    // rest of the path fails.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        node = node->directChild(step);
        if (!node) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

SceneObject* SceneObject::findNamed(std::string_view name) const { return findNamed(name, {}); }

// Searches depth first, each child before its descendants. A child with the right name but without
// the rest of the path below it does not end the search: its own subtree and then the later
// siblings are still tried.
SceneObject* SceneObject::findNamed(std::string_view name, std::string_view rest) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            if (SceneObject* found = rest.empty() ? child.get() : child->find(rest)) return found;
        if (SceneObject* found = child->findNamed(name, rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::findOrLog(std::string_view path) const {
    SceneObject* found = find(path);
    if (!found) log::warning("Object not found: \"" + std::string(path) + "\" below \"" + this->path() + "\"");
    return found;
}

std::string SceneObject::path() const {
    std::string result;
    // The topmost object is left out, so the result can be passed to find on the root; for the
    // root itself it is empty.
    for (const SceneObject* o = this; o && o->parent_; o = o->parent_)
        result = result.empty() ? o->name_ : o->name_ + "/" + result;
    return result;
}

void SceneObject::destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    // The object stays in the tree, and pointers to it stay valid, until the scene flushes. The
    // check above keeps it from being marked twice.
    if (scene_) scene_->markForDestroy(*this);
}

void SceneObject::destroyComponent(Component& component) {
    if (component.owner_ != this || component.removalPending_) return;
    component.removalPending_ = true;
    // The owner's id is queued although the owner survives, because the scene skips its sweep when
    // nothing is queued.
    if (scene_) scene_->markForDestroy(*this);
}

void SceneObject::removePendingComponents() {
    std::erase_if(components_, [](const auto& c) { return c->removalPending_; });
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // The hook runs last, when the owner is set and the component is already in the list, so it
    // can reach its object and the components added before it.
    raw->attached();
}

void SceneObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

}  // namespace engine
