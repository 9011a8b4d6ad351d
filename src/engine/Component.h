// Base of the behaviours and data attached to a scene object (sprites, colliders, touch handlers, interface elements).
#pragma once

namespace engine {

class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    SceneObject* owner() const { return owner_; }
    // True once SceneObject::destroyComponent was called on it; it goes at the end of the frame.
    bool removalPending() const { return removalPending_; }

protected:
    // Called once the component is attached, so it can look at its object.
    virtual void attached() {}

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool removalPending_ = false;
};

}  // namespace engine
