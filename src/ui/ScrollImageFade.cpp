/*
 * Fades the image in and out as a small state machine. tick starts a fade when the bar's value
 * crosses topValue, and on later frames goes through Toggle to Transparency, which ends it by
 * clearing fading_. The bar is not looked at during a fade, so a reversal waits until the running
 * one is done.
 */
#include "ui/ScrollImageFade.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"

namespace ui {

float ScrollImageFade::t_ = 0.0f;

void ScrollImageFade::Init() {
    fadeIn_ = true;
    fadeOut_ = false;
    fading_ = false;
    image_.setAlpha(1.0f);
}

void ScrollImageFade::tick(float realStep) {
    deltaTime_ += (realStep - deltaTime_) * 0.1f;
    if (fading_) {
        Toggle();
    } else if (fadeOut_ && bar_.value() >= topValue) {
        fadeIn_ = true;
        fadeOut_ = false;
        fading_ = true;
    } else if (fadeIn_ && bar_.value() < topValue) {
        fadeIn_ = false;
        fadeOut_ = true;
        fading_ = true;
    }
}

void ScrollImageFade::Toggle() {
    if (fadeIn_) Transparency(image_, 0.0f, 1.0f);
    else if (fadeOut_) Transparency(image_, 1.0f, 0.0f);
}

void ScrollImageFade::Transparency(engine::ui::CanvasGroup& alphaObj, float startAlpha, float endAlpha) {
    t_ += speed_ * deltaTime_;
    alphaObj.setAlpha(startAlpha + (endAlpha - startAlpha) * std::clamp(t_, 0.0f, 1.0f));
    // At speed 5 the progress passes 1 after about 0.2 seconds of smoothed time; the clamp makes
    // that last frame land on endAlpha.
    if (t_ > 1.0f) {
        fading_ = false;
        t_ = 0.0f;
    }
}

}  // namespace ui
