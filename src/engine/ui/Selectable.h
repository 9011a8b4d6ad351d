// Base of the elements a finger presses (buttons, toggles, switches, scroll bars): the interactable flag
// and the colour-tint looks for normal, pressed and disabled, faded through the engine's tweens.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Behaviour.h"

namespace engine {
class Tweens;
}

namespace engine::ui {

class Graphic;

class Selectable : public Behaviour {
public:
    struct Tints {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressed = Color::grey(200);
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;
    };

    // `tweens` fades the looks in real time; without it the looks change at once.
    explicit Selectable(Tweens* tweens) : tweens_(tweens) {}

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // The own flag and every enclosing transparency group's.
    bool isInteractable() const;
    bool isPressed() const { return pressed_ && hovered_; }

    const Tints& tints() const { return tints_; }
    void setTints(const Tints& tints) { tints_ = tints; }
    // The element whose picture takes the tint, as a path below this one; empty means this element.
    void setTargetPath(std::string path) { targetPath_ = std::move(path); }
    Graphic* targetGraphic() const;

    unsigned handledEvents() const override { return PointerEnter | PointerExit | PointerDown | PointerUp; }
    void pointerEnter(PointerEvent&) override;
    void pointerExit(PointerEvent&) override;
    void pointerDown(PointerEvent&) override;
    void pointerUp(PointerEvent&) override;
    // Follows changes of the interactable state made by enclosing groups.
    void tick(float) override;

protected:
    // Shows the pressed look for one fade, as a key press does.
    void flash();
    Tweens* tweens() const { return tweens_; }

private:
    enum class Look { Normal, Pressed, Disabled };
    Look currentLook() const;
    void applyLook(Look look);

    Tweens* tweens_;
    Tints tints_;
    std::string targetPath_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    Look applied_ = Look::Normal;
    int tintTween_ = -1;
};

}  // namespace engine::ui
