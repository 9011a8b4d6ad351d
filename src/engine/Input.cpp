/*
 * Turns pointer events into one touch at a time, owned from press to release by either the
 * interface or one captured handler. A press asks the interface first and picks in the world only
 * if it declines. Interface moves are forwarded as they arrive, while deliverMoved passes world
 * moves on.
 */
#include "engine/Input.h"

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/TouchHandler.h"

namespace engine {

namespace {
constexpr float rayLength = 1000.0f;
}

void Input::beginFrame() {
    downThisFrame_ = false;
    upThisFrame_ = false;
}

void Input::handle(const InputEvent& event) {
    const Vec2 at{event.x, event.y};
    switch (event.kind) {
    case InputEvent::Kind::PointerDown: pressed(at); break;
    case InputEvent::Kind::PointerMove:
        position_ = at;
        // Several moves in one frame reach a world handler as one, with the last position.
        if (down_ && interfaceTouch_ && interface_) interface_->pointerMove(at);
        break;
    case InputEvent::Kind::PointerUp: released(at); break;
    case InputEvent::Kind::Wheel:
        if (interface_) interface_->pointerWheel(at, event.notches);
        break;
    default: break;
    }
}

int Input::addPressListener(std::function<void()> listener) {
    const int handle = nextListener_++;
    pressListeners_.emplace(handle, std::move(listener));
    return handle;
}

void Input::pressed(Vec2 at) {
    if (down_) released(position_);  // a lost release: end the old touch first
    position_ = at;
    down_ = true;
    downThisFrame_ = true;
    for (auto& [handle, listener] : pressListeners_) listener();
    interfaceTouch_ = interface_ && interface_->pointerDown(at);
    if (interfaceTouch_) return;
    SceneObject* hit = pick(at);
    // Only the nearest object is asked; without a handler the touch goes to nobody, even if one
    // lies behind.
    TouchHandler* handler = hit ? hit->getComponent<TouchHandler>() : nullptr;
    if (!handler) return;
    captured_ = handler;
    capturedObject_ = hit;
    handler->touchBegan(Touch{at});
}

void Input::released(Vec2 at) {
    if (!down_) return;
    position_ = at;
    down_ = false;
    upThisFrame_ = true;
    if (interfaceTouch_) {
        interfaceTouch_ = false;
        if (interface_) interface_->pointerUp(at);
        return;
    }
    // The capture is cleared before the handler runs, so the handler already finds the touch over.
    TouchHandler* handler = captured_;
    const SceneObject* began = capturedObject_;
    captured_ = nullptr;
    capturedObject_ = nullptr;
    // The flag is true only when the finger lifts over the object it went down on.
    if (handler) handler->touchEnded(Touch{at}, pick(at) == began);
}

void Input::deliverMoved() {
    if (down_ && captured_) captured_->touchMoved(Touch{position_});
}

SceneObject* Input::pick(Vec2 screen) const {
    if (!world_) return nullptr;
    const Vec3 origin = camera_.screenToWorld({screen.x, screen.y, 0.0f});
    const auto hits = raycastAll(*world_, origin, {0.0f, 0.0f, 1.0f}, rayLength);
    return hits.empty() ? nullptr : hits.front().object;
}

void Input::forget(const SceneObject& object) {
    // The finger still counts as down; its release sets upThisFrame_ but calls no handler.
    if (capturedObject_ == &object) {
        captured_ = nullptr;
        capturedObject_ = nullptr;
    }
}

}  // namespace engine
