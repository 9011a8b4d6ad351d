// The keyboard's focus among the controls of one part of the interface: it steps forwards and backwards through
// the controls a finger could use there, in the order they appear, works the focused one as a tap would, and
// draws a ring around it over everything else.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class KeyboardFocus : public Graphic {
public:
    // Screen pixels between a control's edge and its ring.
    static constexpr float ringGap = 5.0f;

    // `ring` is a nine-sliced picture with `ringBorder` pixels of corner on each side; it outlives the focus.
    KeyboardFocus(const Texture* ring, float ringBorder) : Graphic(false), ring_(ring), ringBorder_(ringBorder) {}

    // Moves to the next control below `scope` (from nowhere or from another scope, to the first), wrapping
    // around at the end; a control inside a scroll view is scrolled into sight.
    void next(SceneObject& scope) { step(scope, +1); }
    void previous(SceneObject& scope) { step(scope, -1); }
    // Works the focused control as a tap would; false when nothing is focused.
    bool press();
    void clear();
    SceneObject* focused() const { return focused_; }
    SceneObject* scope() const { return scope_; }

    // The controls below `scope` that take a press, in the order they appear.
    static std::vector<SceneObject*> controls(SceneObject& scope);

    // Lets go of a control that can no longer be used (hidden, switched off, gone from its scope).
    void tick(float realStep) override;
    void draw(DrawContext& context, const DrawState& state) override;

private:
    void step(SceneObject& scope, int direction);

    const Texture* ring_;
    float ringBorder_;
    SceneObject* scope_ = nullptr;
    SceneObject* focused_ = nullptr;
};

}  // namespace engine::ui
