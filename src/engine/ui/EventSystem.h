// Routes the finger through the interface: finds the element under it, sends pointer enter, exit, down,
// up and click, starts a drag once the finger has moved beyond the drag threshold (a drag takes the
// touch from the button it began on, so that button is not clicked), sends a wheel's scroll to the
// element under the pointer, and sends submit on request.
#pragma once

#include <functional>
#include <vector>

#include "engine/TouchHandler.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class EventSystem : public PointerLayer {
public:
    static constexpr float defaultDragThreshold = 10.0f;

    // `raycast` returns the topmost touchable element under a screen point, or null.
    explicit EventSystem(std::function<SceneObject*(Vec2)> raycast) : raycast_(std::move(raycast)) {}

    // Pixels the finger must travel before a press becomes a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // PointerLayer: true when an element took the touch, so the table does not see it.
    bool pointerDown(Vec2 screen) override;
    void pointerMove(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;
    // Scrolls the innermost element under the pointer that scrolls; a finger on the screen does not matter.
    void pointerWheel(Vec2 screen, float notches) override;

    // Sends one event to the first element at or above `object` that takes it; false when none does.
    bool send(SceneObject& object, PointerEventKind kind);

    bool touching() const { return touching_; }
    bool dragging() const { return event_.dragging; }
    SceneObject* pressed() const { return event_.pressed; }

    // Drops every reference to an object that is going away, and everything at a scene change.
    void forget(const SceneObject& object);
    void reset();

private:
    void hover(SceneObject* hit);
    void maybeBeginDrag();

    std::function<SceneObject*(Vec2)> raycast_;
    float dragThreshold_ = defaultDragThreshold;
    PointerEvent event_;
    bool touching_ = false;
    SceneObject* clickTarget_ = nullptr;
    SceneObject* dragTarget_ = nullptr;
    std::vector<SceneObject*> hovered_;
};

// Sends `event` to the first element at or above `object` that takes `kind`; false when none does. For
// presses made from code, with no finger behind them.
bool sendEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event);

}  // namespace engine::ui
