// The time bonus of a won game rising from the score display as the score takes it.
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScript.h"
#include "ui/RisingText.h"

namespace {

constexpr float bonusDuration = 2.0f;
constexpr float bonusRiseSpeed = 1.0f;
// Starts this far above the score display, so both stay readable.
constexpr float startAbove = 0.4f;
// In front of every card, the flying ones included.
constexpr float textDepth = -5.0f;

}  // namespace

void GameScript::showTimeBonus(int points) {
    if (points <= 0) return;
    const engine::Camera& camera = engine_.camera();
    engine::Vec3 at{0.0f, 0.0f, textDepth};
    const auto* rect = scoreDisplay ? scoreDisplay->getComponent<engine::ui::RectTransform>() : nullptr;
    if (rect && scoreDisplay->activeInHierarchy()) {
        const engine::ui::ScreenRect onScreen = rect->screenRect();
        at = camera.screenToWorld({onScreen.center().x, onScreen.y, 0.0f});
        at.y += startAbove;
        at.z = textDepth;
    }
    ui::RisingText::spawn(engine_, engine_.scene().root(), at, points, bonusDuration, bonusRiseSpeed);
}
