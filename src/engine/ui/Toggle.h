// An on/off element whose checkmark child ("Background/Checkmark") is shown while it is on; it may join
// the toggle group of an enclosing element for radio behaviour.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    explicit Toggle(Tweens* tweens) : Selectable(tweens) {}

    bool isOn() const { return on_; }
    // Changes the state, shows or hides the checkmark and tells the listeners; a toggle turned on in a
    // group turns the group's others off.
    void setIsOn(bool on);
    // The same without telling anyone (for showing a state the game already holds).
    void setIsOnWithoutNotify(bool on);
    Signal<bool> onValueChanged;
    // Every tap, also one that leaves the state as it was (the chosen option of a group tapped again).
    Signal<> onTapped;

    // Path of the checkmark below this element.
    const std::string& checkmarkPath() const { return checkmarkPath_; }
    void setCheckmarkPath(std::string path) { checkmarkPath_ = std::move(path); }
    // Joins the nearest enclosing toggle group.
    void setInGroup(bool inGroup) { inGroup_ = inGroup; }
    ToggleGroup* group() const;

    unsigned handledEvents() const override { return Selectable::handledEvents() | PointerClick | Submit; }
    void pointerClick(PointerEvent&) override;
    void submit() override;
    // Shows the checkmark to match the state the first time the toggle is shown, when its parts were
    // built after it.
    void tick(float step) override;

private:
    void tapped();
    void showCheckmark();

    bool on_ = false;
    bool shownOnce_ = false;
    bool inGroup_ = false;
    std::string checkmarkPath_ = "Background/Checkmark";
};

}  // namespace engine::ui
