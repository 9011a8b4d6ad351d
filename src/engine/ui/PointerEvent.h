// What an interface element is told about the finger: where it is, where it went down, how far it moved.
#pragma once

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// The events an element can take; a handler names the ones it wants as a bit set.
enum PointerEventKind : unsigned {
    PointerEnter = 1u << 0,
    PointerExit = 1u << 1,
    PointerDown = 1u << 2,
    PointerUp = 1u << 3,
    PointerClick = 1u << 4,
    Submit = 1u << 5,
    // Sent at the press to the element that would take a drag; it may ask for the drag to start at once.
    InitializeDrag = 1u << 6,
    BeginDrag = 1u << 7,
    Drag = 1u << 8,
    EndDrag = 1u << 9,
    // A wheel or touchpad scroll over the element.
    Scroll = 1u << 10,
};

struct PointerEvent {
    Vec2 position;       // screen pixels from the top-left
    Vec2 pressPosition;  // where the finger went down
    Vec2 delta;          // movement since the previous event
    // The drag waits for the drag threshold unless the element that takes it clears this.
    bool useDragThreshold = true;
    bool dragging = false;
    // The element the finger went down on (the one that takes down, up and click).
    SceneObject* pressed = nullptr;
    // Scroll: notches turned, fractions from a touchpad; positive away from the player, towards the top.
    float scrollNotches = 0.0f;
};

}  // namespace engine::ui
