// Makes the toggles that join it act as radio buttons: turning one on turns the others off.
#pragma once

#include "engine/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    // When false, tapping the toggle that is on leaves it on, so one option always stays chosen.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns off, with notification, every other toggle of the group below this object.
    void turnOffOthers(const Toggle& keep);
    // The group's toggle that is on, if any.
    Toggle* activeToggle() const;

private:
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
