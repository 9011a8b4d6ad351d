// A pressable element: a click (finger down and up on it, without dragging) or a submit calls its listeners.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Button : public Selectable {
public:
    explicit Button(Tweens* tweens) : Selectable(tweens) {}

    Signal<> onClick;

    unsigned handledEvents() const override { return Selectable::handledEvents() | PointerClick | Submit; }
    void pointerClick(PointerEvent&) override;
    void submit() override;
};

}  // namespace engine::ui
