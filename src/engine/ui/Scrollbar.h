// A vertical scroll bar: a handle ("Sliding Area/Handle") whose position is a value from 0 (bottom) to
// 1 (top) and whose length is the visible share; dragging the handle or tapping the track changes it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Scrollbar : public Selectable {
public:
    explicit Scrollbar(Tweens* tweens) : Selectable(tweens) {}

    float value() const { return value_; }
    // Clamped to 0..1; the listeners hear of a change.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The handle's share of the track, 0..1.
    float size() const { return size_; }
    void setSize(float size);
    Signal<float> onValueChanged;

    void setHandlePath(std::string path) { handlePath_ = std::move(path); }

    unsigned handledEvents() const override { return Selectable::handledEvents() | InitializeDrag | Drag; }
    void pointerDown(PointerEvent& event) override;
    void initializeDrag(PointerEvent& event) override;
    void drag(PointerEvent& event) override;
    void tick(float step) override;

private:
    struct Track {
        float bottom;  // in the sliding area's units
        float height;
    };
    // The track and the finger's height in it, for a finger at `screen`.
    std::optional<std::pair<Track, float>> locate(Vec2 screen) const;
    void placeHandle() const;
    float handleCenter(const Track& track) const;
    void moveHandleTo(const Track& track, float center);

    float value_ = 1.0f;
    float size_ = 0.2f;
    std::string handlePath_ = "Sliding Area/Handle";
    float grabOffset_ = 0.0f;
};

}  // namespace engine::ui
