/*
 * Holds an on/off state, mirrors it onto a checkmark object and sends pointer clicks and submits
 * through tapped(). setIsOn() stores and shows the state before the group or the listeners hear of
 * it, so code they run already sees the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const {
    if (!inGroup_) return nullptr;
    for (const SceneObject* o = owner()->parent(); o; o = o->parent())
        if (auto* g = o->getComponent<ToggleGroup>()) return g;
    return nullptr;
}

void Toggle::showCheckmark() {
    SceneObject* mark = owner()->find(checkmarkPath_);
    // With no mark found, shownOnce_ stays as it was, and a toggle not yet shown looks again on
    // the next tick.
    if (!mark) return;
    mark->setActive(on_);
    shownOnce_ = true;
}

void Toggle::tick(float step) {
    Selectable::tick(step);
    if (!shownOnce_) showCheckmark();
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    const bool changed = on != on_;
    setIsOnWithoutNotify(on);
    if (!changed) return;
    if (on)
        if (ToggleGroup* g = group()) g->turnOffOthers(*this);
    onValueChanged.emit(on);
}

void Toggle::tapped() {
    if (!isInteractable()) return;
    const ToggleGroup* g = group();
    if (!(on_ && g && !g->allowSwitchOff())) setIsOn(!on_);
    onTapped.emit();
}

void Toggle::pointerClick(PointerEvent&) { tapped(); }

void Toggle::submit() {
    flash();
    tapped();
}

}  // namespace engine::ui
