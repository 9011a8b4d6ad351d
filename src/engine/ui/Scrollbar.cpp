/*
 * Maps between a value, the handle's anchors and the finger's height in the track. Value and size
 * flow into placeHandle, which writes the anchors as fractions of the handle's parent; pointer
 * input flows back through locate into setValue. pointerDown sets the grab offset that later drags
 * subtract, so it must come first.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Scrollbar::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::setValue(float value) {
    const float old = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so pushing further past an end tells the listeners nothing.
    if (value_ != old) onValueChanged.emit(value_);
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::placeHandle() const {
    SceneObject* handle = owner()->find(handlePath_);
    auto* rt = handle ? handle->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // The value covers only the room the handle leaves: value 0.5 with size 0.2 gives anchors 0.4
    // and 0.6, and value 1 gives 0.8 and 1.
    const float bottom = value_ * (1.0f - size_);
    rt->setAnchors({0.0f, bottom}, {1.0f, bottom + size_});
}

std::optional<std::pair<Scrollbar::Track, float>> Scrollbar::locate(Vec2 screen) const {
    SceneObject* handle = owner()->find(handlePath_);
    SceneObject* area = handle ? handle->parent() : nullptr;
    if (!area) return std::nullopt;
    const auto map = RectTransform::toScreen(*area);
    const auto frame = RectTransform::frameOf(*area);
    if (!map || !frame) return std::nullopt;
    const Rect r = frame->rect();
    const Vec2 local = map->inverse().apply(screen);
    return std::pair{Track{r.min.y, r.height()}, local.y};
}

float Scrollbar::handleCenter(const Track& track) const {
    const float handle = track.height * size_;
    return track.bottom + handle * 0.5f + value_ * (track.height - handle);
}

void Scrollbar::moveHandleTo(const Track& track, float center) {
    const float handle = track.height * size_;
    const float travel = track.height - handle;
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0.0f) return;
    setValue((center - track.bottom - handle * 0.5f) / travel);
}

void Scrollbar::pointerDown(PointerEvent& event) {
    Selectable::pointerDown(event);
    // Stays zero after a tap on the track, so a drag that follows centres the handle on the
    // finger.
    grabOffset_ = 0.0f;
    const auto at = locate(event.position);
    if (!at || !isInteractable()) return;
    const auto& [track, y] = *at;
    const float center = handleCenter(track);
    const float half = track.height * size_ * 0.5f;
    if (std::fabs(y - center) <= half) {
        grabOffset_ = y - center;
        return;
    }
    // A tap on the track moves one page towards the finger.
    setValue(value_ + (y > center ? size_ : -size_));
}

void Scrollbar::initializeDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Scrollbar::drag(PointerEvent& event) {
    if (!isInteractable()) return;
    if (const auto at = locate(event.position)) moveHandleTo(at->first, at->second - grabOffset_);
}

void Scrollbar::tick(float step) {
    Selectable::tick(step);
    // setHandlePath places nothing itself, so a newly named handle gets its anchors here.
    placeHandle();
}

}  // namespace engine::ui
