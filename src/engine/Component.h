// Base of the behaviours and data attached to a scene object (sprites, colliders, touch handlers, interface elements).
#pragma once

namespace engine {

class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    SceneObject* owner() const { return owner_; }

protected:
    // Called once the component is attached, so it can look at its object.
    virtual void attached() {}

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace engine
