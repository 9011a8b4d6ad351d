// The colours of the button bar and the info texts in use, at once or faded in real time (hint mode dims them
// while game time is frozen).
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "game/GameScript.h"

namespace {

// The order in which the bar's pictures, then its labels, take a colour.
constexpr std::array<const char*, 6> barButtons{"SettingsButton", "ScoresButton", "AutoCompleteButton",
                                                "NewGameButton",  "UndoButton",   "HintButton"};
constexpr std::array<const char*, 4> infoTexts{"TimeText", "ScoreText", "MoveText", "Winnable"};
constexpr float colorTime = 0.4f;

engine::SceneObject* part(engine::SceneObject* block, const std::string& path) {
    return block ? block->find(path) : nullptr;
}

void paint(engine::Tweens& tweens, engine::SceneObject* element, const engine::Color& color, bool animated,
           float delay) {
    auto* graphic = element ? element->getComponent<engine::ui::Graphic>() : nullptr;
    if (!graphic) return;
    if (!animated) {
        graphic->setColor(color);
        return;
    }
    tweens.colorProperty(
        element, [graphic] { return graphic->color(); }, [graphic](const engine::Color& c) { graphic->setColor(c); },
        color,
        {.duration = colorTime, .delay = delay, .ease = engine::Ease::InOutQuad, .time = engine::TimeKind::Real});
}

}  // namespace

void GameScript::changeUIPanelColorTo(const engine::Color& color, bool animated, float delay) {
    engine::SceneObject* bar = landscape ? panelLandscape : panelPortrait;
    for (const char* name : barButtons) paint(engine_.tweens(), part(bar, name), color, animated, delay);
    for (const char* name : barButtons)
        paint(engine_.tweens(), part(bar, std::string(name) + "/Text"), color, animated, delay);
}

void GameScript::cancelUIPanelColor() {
    engine::SceneObject* bar = landscape ? panelLandscape : panelPortrait;
    for (const char* name : barButtons) {
        if (engine::SceneObject* button = part(bar, name)) engine_.tweens().cancelAll(*button);
        if (engine::SceneObject* label = part(bar, std::string(name) + "/Text")) engine_.tweens().cancelAll(*label);
    }
    // Cancelling the button's tweens also stopped its pulse, which may have left it enlarged.
    if (engine::SceneObject* button = part(bar, "AutoCompleteButton")) button->setLocalScale({1.0f, 1.0f, 1.0f});
}

void GameScript::changeUIInfoColorTo(const engine::Color& color, bool animated, float delay) {
    engine::SceneObject* info = landscape ? infoLandscape : infoPortrait;
    for (const char* name : infoTexts) paint(engine_.tweens(), part(info, name), color, animated, delay);
}

void GameScript::cancelUIInfoColor() {
    engine::SceneObject* info = landscape ? infoLandscape : infoPortrait;
    for (const char* name : infoTexts)
        if (engine::SceneObject* text = part(info, name)) engine_.tweens().cancelAll(*text);
}
