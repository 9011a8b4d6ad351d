// Receives the touches that begin on its object's collider: began, moved every frame while down, ended.
#pragma once

#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {

struct Touch {
    Vec2 screen;  // pixels from the top-left
};

class TouchHandler : public Component {
public:
    virtual void touchBegan(const Touch&) {}
    virtual void touchMoved(const Touch&) {}
    // `overSameObject`: the finger was lifted over the collider the touch began on.
    virtual void touchEnded(const Touch&, bool /*overSameObject*/) {}
};

// The interface layer sees the pointer before the table does.
class PointerLayer {
public:
    virtual ~PointerLayer() = default;
    // True when an interactive element under the pointer took the touch.
    virtual bool pointerDown(Vec2 screen) = 0;
    virtual void pointerMove(Vec2 screen) = 0;
    virtual void pointerUp(Vec2 screen) = 0;
    // A wheel or touchpad scroll of `notches` at a point; the table has nothing to scroll.
    virtual void pointerWheel(Vec2 screen, float notches) {
        (void)screen;
        (void)notches;
    }
};

}  // namespace engine
