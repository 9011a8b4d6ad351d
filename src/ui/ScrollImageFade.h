// The hint image of a vertical scroll bar: shown while its list is at the top, it fades away once the player
// scrolls down and comes back when the list returns to the top.
#pragma once

#include "engine/ui/Behaviour.h"

namespace engine::ui {
class CanvasGroup;
class Scrollbar;
}  // namespace engine::ui

namespace ui {

class ScrollImageFade : public engine::ui::Behaviour {
public:
    // At or above this scroll-bar value the list counts as being at its top.
    static constexpr float topValue = 0.98f;

    // `image` fades through its transparency group; both outlive this component.
    ScrollImageFade(engine::ui::Scrollbar& bar, engine::ui::CanvasGroup& image, float speed = 5.0f)
        : bar_(bar), image_(image), speed_(speed) {}

    // The image fully shown, waiting for the list to leave its top; called on every opening of the dialog.
    void Init();
    void Toggle();
    void Transparency(engine::ui::CanvasGroup& alphaObj, float startAlpha, float endAlpha);
    void tick(float realStep) override;

    bool fadingIn() const { return fadeIn_; }
    bool fadingOut() const { return fadeOut_; }
    bool fading() const { return fading_; }

private:
    engine::ui::Scrollbar& bar_;
    engine::ui::CanvasGroup& image_;
    float speed_;
    bool fadeIn_ = true;
    bool fadeOut_ = false;
    bool fading_ = false;
    // Real frame time, smoothed; it keeps running while game time is frozen behind a dialog.
    float deltaTime_ = 0.0f;
    // One fade progress for every instance: two fades at once advance it together.
    static float t_;
};

}  // namespace ui
