#include "ui/RisingText.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/WorldText.h"

namespace ui {

RisingText::RisingText(engine::Engine& engine, engine::Color color) : engine_(engine), color_(color) {
    frameCallback_ = engine_.addFrameCallback([this] { update(); });
    // It moves every frame, so a sleeping window must wake to draw it.
    wakeSource_ = engine_.addWakeSource([] { return 0.0; });
}

RisingText::~RisingText() {
    engine_.removeFrameCallback(frameCallback_);
    engine_.removeWakeSource(wakeSource_);
}

RisingText& RisingText::spawn(engine::Engine& engine, engine::SceneObject& parent, const engine::Vec3& position,
                              int points, float duration, float riseSpeed) {
    engine::SceneObject* object = parent.createChild("RisingText");
    object->setPosition(position);
    object->addComponent<engine::WorldText>();
    auto* rising = object->addComponent<RisingText>(engine);
    // Started at once, so the rise and life asked for here are the ones it keeps.
    rising->start();
    rising->setup(points, duration, riseSpeed);
    return *rising;
}

void RisingText::setup(int points, float duration, float riseSpeed) {
    if (auto* text = owner()->getComponent<engine::WorldText>()) text->setText(std::to_string(points));
    velocity_ = {0.0f, riseSpeed, 0.0f};
    lifeLoss_ = duration > 0.0f ? 1.0f / duration : startLifeLoss;
}

void RisingText::start() {
    started_ = true;
    alpha_ = 1.0f;
    velocity_ = startVelocity;
    lifeLoss_ = startLifeLoss;
}

void RisingText::update() {
    if (owner()->destroyPending()) return;
    if (!started_) start();
    const float step = engine_.clock().deltaTime();
    const engine::Vec3 p = owner()->position();
    owner()->setPosition({p.x + velocity_.x * step, p.y + velocity_.y * step, p.z + velocity_.z * step});
    alpha_ -= step * lifeLoss_;
    if (auto* text = owner()->getComponent<engine::WorldText>()) {
        engine::Color shown = color_;
        shown.a = alpha_;
        text->setColor(shown);
    }
    if (alpha_ <= 0.0f) {
        owner()->destroy();
        return;
    }
    // The game's camera looks straight along z and never turns, so facing it means standing upright.
    owner()->setLocalEulerAngles({});
}

}  // namespace ui
