/*
 * Turns raw touches into interface events. A press raycasts once and fixes the click and drag
 * targets for the whole touch; moves update the hover chain and may begin the drag; lifting sends
 * up, click and end of drag, then clears everything. Targets are found by bubbling from the hit
 * element to the first ancestor that handles the event kind. The state holds plain object
 * pointers, so forget() has to be called before an object it may refer to is destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Behaviour.h"

namespace engine::ui {

namespace {

bool takes(const SceneObject& object, PointerEventKind kind) {
    for (const auto& c : object.components())
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && b->handles(kind)) return true;
    return false;
}

// The first object from `start` upwards with a component that takes the event.
SceneObject* handlerOf(SceneObject* start, PointerEventKind kind) {
    for (SceneObject* o = start; o; o = o->parent())
        if (takes(*o, kind)) return o;
    return nullptr;
}

// Every component on the object that handles the kind gets the event, not just the first. They
// share one event, so a change made by one handler is seen by the next and by the caller.
void deliver(SceneObject& object, PointerEventKind kind, PointerEvent& event) {
    // A handler may add components to its object; walk a snapshot.
    std::vector<Behaviour*> targets;
    for (const auto& c : object.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->handles(kind)) targets.push_back(b);
    for (Behaviour* b : targets) {
        switch (kind) {
        case PointerEnter: b->pointerEnter(event); break;
        case PointerExit: b->pointerExit(event); break;
        case PointerDown: b->pointerDown(event); break;
        case PointerUp: b->pointerUp(event); break;
        case PointerClick: b->pointerClick(event); break;
        case Submit: b->submit(); break;
        case InitializeDrag: b->initializeDrag(event); break;
        case BeginDrag: b->beginDrag(event); break;
        case Drag: b->drag(event); break;
        case EndDrag: b->endDrag(event); break;
        case Scroll: b->scroll(event); break;
        }
    }
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Compares the old and new chains from the hit element up to the root. Moving between two buttons
// of one panel sends exit to the first and enter to the second; the panel is in both chains and
// gets neither.
void EventSystem::hover(SceneObject* hit) {
    std::vector<SceneObject*> now;
    for (SceneObject* o = hit; o; o = o->parent()) now.push_back(o);
    for (SceneObject* o : hovered_)
        if (std::find(now.begin(), now.end(), o) == now.end() && takes(*o, PointerExit))
            deliver(*o, PointerExit, event_);
    for (SceneObject* o : now)
        if (std::find(hovered_.begin(), hovered_.end(), o) == hovered_.end() && takes(*o, PointerEnter))
            deliver(*o, PointerEnter, event_);
    hovered_ = std::move(now);
}

bool EventSystem::pointerDown(Vec2 screen) {
    // A press that arrives before the last one was lifted ends the earlier touch first, so its
    // elements still get their up and end of drag.
    if (touching_) pointerUp(event_.position);
    SceneObject* hit = raycast_(screen);
    if (!hit) return false;
    touching_ = true;
    event_ = PointerEvent{screen, screen, {}, true, false, nullptr};
    hover(hit);
    clickTarget_ = handlerOf(hit, PointerClick);
    SceneObject* down = handlerOf(hit, PointerDown);
    if (down) deliver(*down, PointerDown, event_);
    // An element that takes clicks but not presses still counts as pressed, which pointerUp()
    // needs for the click.
    event_.pressed = down ? down : clickTarget_;
    dragTarget_ = handlerOf(hit, Drag);
    // Sent at the press, before any movement, so a handler that clears useDragThreshold makes the
    // first move start the drag.
    if (dragTarget_) deliver(*dragTarget_, InitializeDrag, event_);
    return true;
}

void EventSystem::maybeBeginDrag() {
    if (!dragTarget_ || event_.dragging) return;
    // Measured from where the press began, not from the last move. With a threshold of 10, an
    // offset of (6, 8) is exactly 10 and starts the drag, while (6, 7) is about 9.2 and waits.
    if (event_.useDragThreshold && distance(event_.position, event_.pressPosition) < dragThreshold_) return;
    event_.dragging = true;
    if (takes(*dragTarget_, BeginDrag)) deliver(*dragTarget_, BeginDrag, event_);
    // The drag takes the touch: the element pressed is released without a click.
    if (event_.pressed && event_.pressed != dragTarget_) {
        deliver(*event_.pressed, PointerUp, event_);
        event_.pressed = nullptr;
        clickTarget_ = nullptr;
    }
}

void EventSystem::pointerMove(Vec2 screen) {
    if (!touching_) return;
    event_.delta = {screen.x - event_.position.x, screen.y - event_.position.y};
    event_.position = screen;
    hover(raycast_(screen));
    maybeBeginDrag();
    // The move that begins the drag is also delivered as its first Drag.
    if (event_.dragging && dragTarget_) deliver(*dragTarget_, Drag, event_);
}

void EventSystem::pointerUp(Vec2 screen) {
    if (!touching_) return;
    event_.delta = {screen.x - event_.position.x, screen.y - event_.position.y};
    event_.position = screen;
    SceneObject* hit = raycast_(screen);
    SceneObject* pressed = event_.pressed;
    if (pressed && takes(*pressed, PointerUp)) deliver(*pressed, PointerUp, event_);
    // The click needs the finger to lift over the element it pressed, or over a child that bubbles
    // to it. forget() during the up handler nulls clickTarget_, which also cancels the click.
    if (pressed && clickTarget_ == pressed && handlerOf(hit, PointerClick) == pressed)
        deliver(*pressed, PointerClick, event_);
    if (event_.dragging && dragTarget_ && takes(*dragTarget_, EndDrag)) deliver(*dragTarget_, EndDrag, event_);
    // A finger that lifts leaves every element it was over.
    hover(nullptr);
    reset();
}

void EventSystem::pointerWheel(Vec2 screen, float notches) {
    SceneObject* target = handlerOf(raycast_(screen), Scroll);
    if (!target) return;
    // A separate event, so scrolling does not disturb a touch in progress.
    PointerEvent event{screen, screen, {}, true, false, nullptr, notches};
    deliver(*target, Scroll, event);
}

bool sendEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event) {
    SceneObject* target = handlerOf(&object, kind);
    if (!target) return false;
    deliver(*target, kind, event);
    return true;
}

bool EventSystem::send(SceneObject& object, PointerEventKind kind) {
    // A copy, so handlers cannot alter the state of the current touch.
    PointerEvent event = event_;
    return sendEvent(object, kind, event);
}

void EventSystem::forget(const SceneObject& object) {
    std::erase(hovered_, &object);
    if (event_.pressed == &object) event_.pressed = nullptr;
    if (clickTarget_ == &object) clickTarget_ = nullptr;
    if (dragTarget_ == &object) {
        dragTarget_ = nullptr;
        // Without a target the drag is over, so no further Drag or EndDrag is sent.
        event_.dragging = false;
    }
}

// Sends no events: elements still hovered get no exit, which is why pointerUp() calls
// hover(nullptr) first.
void EventSystem::reset() {
    touching_ = false;
    event_ = PointerEvent{};
    clickTarget_ = nullptr;
    dragTarget_ = nullptr;
    hovered_.clear();
}

}  // namespace engine::ui
