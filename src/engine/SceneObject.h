// A named node of the scene tree with a local transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/Vec3.h"

namespace engine {

class Scene;

class SceneObject {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Unique per run; lets services refer to an object without holding a pointer across frames.
    long id() const { return id_; }

    bool activeSelf() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool activeInHierarchy() const;

    // Local transform relative to the parent.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Vec3& localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(const Vec3& e) { localEuler_ = e; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) { localScale_ = s; }

    // World transform.
    Matrix4 localMatrix() const;
    Matrix4 worldMatrix() const;
    // The world transform the object would have with this local one, for laying out a screen ahead.
    Matrix4 worldMatrixWith(const Matrix4& local) const;
    Vec3 position() const;
    void setPosition(const Vec3& world);

    // Tree.
    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    SceneObject* addChild(std::unique_ptr<SceneObject> child);
    SceneObject* createChild(std::string name);
    // Takes this object out of its parent; the caller owns it afterwards.
    std::unique_ptr<SceneObject> detach();
    // Moves this object under `newParent`, keeping its world position when asked.
    void setParent(SceneObject* newParent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* directChild(std::string_view name) const;

    // Descendant by slash path ("Mask/ScrollView/Viewport/Content"); nullptr when any step is missing.
    SceneObject* find(std::string_view path) const;
    // The first descendant, depth first, named `name` (this object excluded); nullptr when none is.
    SceneObject* findNamed(std::string_view name) const;
    // The first descendant named `name` below which `rest` is a path, and the object at its end; nullptr when none.
    SceneObject* findNamed(std::string_view name, std::string_view rest) const;
    // The same, but a missing path is logged with the object it was searched from.
    SceneObject* findOrLog(std::string_view path) const;
    // Slash path from the scene root, for logs and dumps.
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* c = o->getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes one component of this object at the end of the frame; the object and its other components stay.
    void destroyComponent(Component& component);

    // Removes the object (and its subtree) at the end of the frame; tweens bound to it end with it.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    void removePendingComponents();

    std::string name_;
    long id_;
    bool active_ = true;
    bool destroyPending_ = false;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
