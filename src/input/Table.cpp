#include "input/Table.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScript.h"

void Table::touchEnded(const engine::Touch&, bool) {
    // The touch that ended hint mode slides nothing.
    if (game_.landscape || game_.hintModeOn || game_.hintCancelled) return;
    slidePanel();
}

engine::SceneObject* Table::handle() const {
    return game_.panelPortrait ? game_.panelPortrait->find("Handle") : nullptr;
}

void Table::slidePanel() {
    if (!game_.panelPortrait) return;
    auto* rect = game_.panelPortrait->getComponent<engine::ui::RectTransform>();
    if (!rect) return;
    auto& tweens = game_.engine().tweens();
    tweens.cancelAll(*game_.panelPortrait);
    const float from = rect->anchoredPosition().y;
    const float to = panelVisible ? hiddenY : shownY;
    engine::TweenOptions o;
    o.duration = slideTime;
    o.ease = engine::Ease::InOutQuad;
    o.time = engine::TimeKind::Real;
    engine::SceneObject* grip = handle();
    if (grip) grip->setActive(false);
    // Over the info row while the bar is up, so it appears only once the bar has gone.
    if (panelVisible && grip) o.onComplete = [grip] { grip->setActive(true); };
    tweens.value(
        game_.panelPortrait, from, to,
        [rect](float y) {
            rect->setAnchoredPosition({rect->anchoredPosition().x, y});
        },
        std::move(o));
    panelVisible = !panelVisible;
}
