#include "input/Table.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScript.h"

void Table::touchEnded(const engine::Touch&, bool) {
    // The touch that ended hint mode slides nothing.
    if (game_.landscape || game_.hintModeOn || game_.hintCancelled || !game_.panelPortrait) return;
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
    tweens.value(game_.panelPortrait, from, to,
                 [rect](float y) { rect->setAnchoredPosition({rect->anchoredPosition().x, y}); }, std::move(o));
    panelVisible = !panelVisible;
}
