/*
 * Thin helpers through which dialogs are shown, zoomed, slid and dimmed; the two animated ones
 * first cancel what is already running on the dialog, so the newest request decides where it ends
 * up.
 */
#include "ui/PopupAnimation.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Graphic.h"

namespace popup {

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void zoomIn(engine::Tweens& tweens, engine::SceneObject& dialog, const engine::Vec3& startScale) {
    tweens.cancelAll(dialog);
    // The start scale is set after the cancel, so an earlier zoom cannot overwrite it. A small
    // popup then grows from 0.5 to 1 in 0.2 seconds.
    dialog.setLocalScale(startScale);
    tweens.scale(dialog, endScale,
                 {.duration = animationTime, .ease = engine::Ease::OutBack, .time = engine::TimeKind::Real});
}

void slideTo(engine::Tweens& tweens, engine::SceneObject& dialog, float x, std::function<void()> done) {
    // A slide started while the last one still runs takes over from where the dialog stands.
    tweens.cancelAll(dialog);
    const engine::Vec3 at = dialog.localPosition();
    tweens.moveLocal(dialog, {x, at.y, at.z},
                     {.duration = slideTime,
                      .ease = engine::Ease::InOutQuad,
                      .time = engine::TimeKind::Real,
                      .onComplete = std::move(done)});
}

void placeAt(engine::SceneObject& dialog, float x) {
    const engine::Vec3 at = dialog.localPosition();
    dialog.setLocalPosition({x, at.y, at.z});
}

void setAlpha(engine::SceneObject* backdrop, float alpha) {
    // A null backdrop and one without a Graphic are both skipped.
    if (auto* image = backdrop ? backdrop->getComponent<engine::ui::Graphic>() : nullptr) image->setAlpha(alpha);
}

}  // namespace popup
