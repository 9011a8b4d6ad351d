/*
 * Runs the pulse of a title menu button and the presses of the play and exit buttons. Entering
 * starts the pulse; every tick then adds a sine offset to the scale saved on attaching, so the
 * size cannot drift. Leaving just sets a flag, and tick stops the pulse once the offset is near
 * zero.
 */
#include "ui/menuScript.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace ui {

namespace {

// The game's scene file, Scenes/Game.json.
constexpr const char* gameScene = "Game";

}  // namespace

unsigned menuScript::handledEvents() const {
    return engine::ui::PointerEnter | engine::ui::PointerExit | engine::ui::PointerClick | engine::ui::Submit;
}

void menuScript::attached() { baseScale_ = owner()->localScale(); }

void menuScript::pointerEnter(engine::ui::PointerEvent&) {
    playAnimation_ = true;
    isMenuLeft_ = false;
}

void menuScript::tick(float realStep) {
    if (!playAnimation_) return;
    // Wrapping at a full turn leaves no jump in the sine while speed_ is a whole number, as the
    // default 4 is.
    timer_ = std::fmod(timer_ + realStep, fullTurn);
    size_ = std::sin(timer_ * speed_) * 0.2f;
    owner()->setLocalScale({baseScale_.x + size_, baseScale_.y + size_, baseScale_.z});
    if (isMenuLeft_ && size_ > -restSize && size_ < restSize) playAnimation_ = false;
}

void playScript::press() { engine_.loadSceneAtEndOfFrame(gameScene); }

void exitScript::press() { engine_.quit(); }

}  // namespace ui
