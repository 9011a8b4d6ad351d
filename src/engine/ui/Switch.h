// An on/off switch: a knob ("Handle") that slides across a track whose "on" layer ("TrackOn") fades in;
// set at once or animated, and tapping it flips it and tells the listeners.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Switch : public Selectable {
public:
    static constexpr float animationTime = 0.2f;

    explicit Switch(Tweens* tweens) : Selectable(tweens) {}

    bool isOn() const { return on_; }
    // Shows a state without telling the listeners; `animate` slides the knob, otherwise it jumps.
    void set(bool on, bool animate);
    bool animating() const;
    // Called after a tap has flipped the switch, with the new state.
    Signal<bool> onValueChanged;

    // Paths below the switch and the knob's anchored x in each state.
    void setParts(std::string handlePath, std::string onTrackPath, float handleOffX, float handleOnX);

    unsigned handledEvents() const override { return Selectable::handledEvents() | PointerClick | Submit; }
    void pointerClick(PointerEvent&) override;
    void submit() override;
    // Puts the knob in place the first time the switch is shown, when its parts were built after it.
    void tick(float step) override;

private:
    void tapped();
    void cancelAnimation();

    bool on_ = false;
    bool placed_ = false;
    std::string handlePath_ = "Handle";
    std::string onTrackPath_ = "TrackOn";
    float handleOffX_ = -24.0f;
    float handleOnX_ = 24.0f;
    int handleTween_ = -1;
    int trackTween_ = -1;
};

}  // namespace engine::ui
