/*
 * Keeps an on/off state and makes a handle object and a track graphic show it, either at once or
 * through two tweens. Pointer clicks and submits both pass through tapped(), which flips the state
 * with set() and only then tells the listeners; set() itself stays silent. Until a handle has been
 * found, tick() calls set() again without animation.
 */
#include "engine/ui/Switch.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Switch::setParts(std::string handlePath, std::string onTrackPath, float handleOffX, float handleOnX) {
    handlePath_ = std::move(handlePath);
    onTrackPath_ = std::move(onTrackPath);
    handleOffX_ = handleOffX;
    handleOnX_ = handleOnX;
}

bool Switch::animating() const {
    return tweens() && (tweens()->isRunning(handleTween_) || tweens()->isRunning(trackTween_));
}

void Switch::cancelAnimation() {
    if (!tweens()) return;
    tweens()->cancel(handleTween_);
    tweens()->cancel(trackTween_);
    handleTween_ = trackTween_ = -1;
}

void Switch::set(bool on, bool animate) {
    on_ = on;
    // Tweens from an earlier call could go on writing the old target, so they are cancelled before
    // either branch below sets a position or alpha.
    cancelAnimation();
    SceneObject* handle = owner()->find(handlePath_);
    SceneObject* track = owner()->find(onTrackPath_);
    Graphic* trackGraphic = track ? track->getComponent<Graphic>() : nullptr;
    // Only the handle counts here: a missing track layer does not make tick() try again.
    placed_ = handle != nullptr;
    const float x = on ? handleOnX_ : handleOffX_;
    const float alpha = on ? 1.0f : 0.0f;
    if (!animate || !tweens()) {
        if (handle) handle->setLocalPosition({x, handle->localPosition().y, handle->localPosition().z});
        if (trackGraphic) trackGraphic->setAlpha(alpha);
        return;
    }
    const TweenOptions options{.duration = animationTime, .ease = Ease::InOutQuad, .time = TimeKind::Real};
    if (handle) {
        const Vec3 to{x, handle->localPosition().y, handle->localPosition().z};
        handleTween_ = tweens()->moveLocal(*handle, to, options);
    }
    if (trackGraphic)
        trackTween_ = tweens()->floatProperty(
            track, [trackGraphic] { return trackGraphic->color().a; },
            [trackGraphic](float a) { trackGraphic->setAlpha(a); }, alpha, options);
}

void Switch::tick(float step) {
    Selectable::tick(step);
    if (!placed_) set(on_, false);
}

void Switch::tapped() {
    if (!isInteractable()) return;
    set(!on_, true);
    onValueChanged.emit(on_);
}

void Switch::pointerClick(PointerEvent&) { tapped(); }

void Switch::submit() {
    flash();
    tapped();
}

}  // namespace engine::ui
