// Base of the interface components that take pointer events or run every frame.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Behaviour : public Component {
public:
    // The PointerEventKind bits this component takes.
    virtual unsigned handledEvents() const { return 0; }
    bool handles(PointerEventKind kind) const { return (handledEvents() & kind) != 0; }

    virtual void pointerEnter(PointerEvent&) {}
    virtual void pointerExit(PointerEvent&) {}
    virtual void pointerDown(PointerEvent&) {}
    virtual void pointerUp(PointerEvent&) {}
    virtual void pointerClick(PointerEvent&) {}
    virtual void submit() {}
    virtual void initializeDrag(PointerEvent&) {}
    virtual void beginDrag(PointerEvent&) {}
    virtual void drag(PointerEvent&) {}
    virtual void endDrag(PointerEvent&) {}
    virtual void scroll(PointerEvent&) {}

    // Runs once per frame while the element is shown, with the real (unfrozen) frame time.
    virtual void tick(float /*realStep*/) {}
};

}  // namespace engine::ui
