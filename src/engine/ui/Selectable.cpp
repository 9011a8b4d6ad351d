/*
 * Chooses a look from the interactable state and the press, and fades the target picture's tint to
 * it. Pointer events update the flags and apply the look at once, while tick catches changes that
 * arrive without an event, such as a disabled group. applied_ holds the last look chosen and
 * tintTween_ the running fade, with -1 for none.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    for (const SceneObject* o = owner(); o; o = o->parent())
        if (const auto* group = o->getComponent<CanvasGroup>(); group && !group->interactable()) return false;
    return true;
}

Graphic* Selectable::targetGraphic() const {
    const SceneObject* target = targetPath_.empty() ? owner() : owner()->find(targetPath_);
    return target ? target->getComponent<Graphic>() : nullptr;
}

Selectable::Look Selectable::currentLook() const {
    if (!isInteractable()) return Look::Disabled;
    // A press needs the finger down and still over the element, so sliding off shows the normal
    // look and sliding back restores the pressed one.
    return isPressed() ? Look::Pressed : Look::Normal;
}

void Selectable::applyLook(Look look) {
    applied_ = look;
    const Color to = look == Look::Disabled ? tints_.disabled
                                            : (look == Look::Pressed ? tints_.pressed : tints_.normal);
    // Two fades at once would write the same tint, so the old one ends first.
    if (tweens_ && tintTween_ != -1) tweens_->cancel(tintTween_);
    tintTween_ = -1;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    if (!tweens_ || tints_.fadeDuration <= 0.0f) {
        graphic->setTint(to);
        return;
    }
    // The target is looked up at every step: it is a child that could be replaced while the fade runs.
    tintTween_ = tweens_->colorProperty(
        owner(),
        [this] {
            auto* g = targetGraphic();
            return g ? g->tint() : Color{};
        },
        [this](const Color& c) {
            if (auto* g = targetGraphic()) g->setTint(c);
        },
        to, {.duration = tints_.fadeDuration, .time = TimeKind::Real, .onComplete = [this] { tintTween_ = -1; }});
}

void Selectable::pointerEnter(PointerEvent&) {
    hovered_ = true;
    applyLook(currentLook());
}

void Selectable::pointerExit(PointerEvent&) {
    hovered_ = false;
    applyLook(currentLook());
}

void Selectable::pointerDown(PointerEvent&) {
    pressed_ = true;
    // Set here too, so the pressed look does not depend on an enter event coming first.
    hovered_ = true;
    applyLook(currentLook());
}

void Selectable::pointerUp(PointerEvent&) {
    pressed_ = false;
    applyLook(currentLook());
}

void Selectable::tick(float) {
    const Look look = currentLook();
    if (look != applied_) applyLook(look);
}

void Selectable::flash() {
    if (!isInteractable()) return;
    if (Graphic* graphic = targetGraphic()) graphic->setTint(tints_.pressed);
    // With a fade, the pressed tint just set gives way gradually; without tweens or a fade time
    // the normal tint replaces it at once.
    applyLook(Look::Normal);
}

}  // namespace engine::ui
