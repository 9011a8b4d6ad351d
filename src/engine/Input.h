// One-finger pointer input: routes a touch to the interface or to the handler of the nearest collider.
#pragma once

#include <functional>
#include <map>

#include "engine/InputEvent.h"
#include "engine/Vec3.h"

namespace engine {

class Camera;
class SceneObject;
class TouchHandler;
class PointerLayer;

class Input {
public:
    Input(const Camera& camera) : camera_(camera) {}

    void setWorld(const SceneObject* root) { world_ = root; }
    void setInterface(PointerLayer* layer) { interface_ = layer; }

    // Clears the per-frame flags; called at the start of every frame.
    void beginFrame();
    void handle(const InputEvent& event);
    // Delivers "touch moved" to the captured handler once per frame while the finger is down.
    void deliverMoved();

    bool isDown() const { return down_; }
    bool downThisFrame() const { return downThisFrame_; }
    bool upThisFrame() const { return upThisFrame_; }
    Vec2 position() const { return position_; }
    const TouchHandler* captured() const { return captured_; }
    bool interfaceHasTouch() const { return interfaceTouch_; }

    // Called as the finger goes down, before the interface or the table sees the press, so a listener can
    // change what the press reaches (a press and its release may arrive in the same frame).
    int addPressListener(std::function<void()> listener);
    void removePressListener(int handle) { pressListeners_.erase(handle); }

    // The object whose collider lies nearest under a screen point, or null.
    SceneObject* pick(Vec2 screen) const;
    // Called when an object leaves the scene so a touch never reaches a freed handler.
    void forget(const SceneObject& object);

private:
    void pressed(Vec2 at);
    void released(Vec2 at);

    const Camera& camera_;
    const SceneObject* world_ = nullptr;
    PointerLayer* interface_ = nullptr;
    TouchHandler* captured_ = nullptr;
    const SceneObject* capturedObject_ = nullptr;
    bool interfaceTouch_ = false;
    bool down_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    Vec2 position_;
    std::map<int, std::function<void()>> pressListeners_;
    int nextListener_ = 1;
};

}  // namespace engine
