/*
 * Opens and closes the new-game dialog and wires the buttons that lead to it. Opening blocks the
 * cards and the stock and stops the game clock; hiding undoes the clock stop and lets the caller
 * decide whether the cards react again. Button connections are collected in one list so that they
 * can be cut together.
 */
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameScript.h"

namespace {

constexpr engine::Vec3 smallPopupStartScale{0.5f, 0.5f, 0.5f};
constexpr float popupAnimationTime = 0.2f;

void show(engine::SceneObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

void GameScript::connectNewGameButtons() {
    const auto connect = [this](engine::SceneObject* parent, const char* path, std::function<void()> action) {
        // A missing parent, object or button is skipped silently, so a layout without one of them
        // still works.
        engine::SceneObject* object = parent ? parent->find(path) : nullptr;
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (button) buttonLinks_.emplace_back(button, button->onClick.connect(std::move(action)));
    };
    connect(newGamePopup, "NewGame", [this] { resetGame(true); });
    connect(newGamePopup, "ReplayGame", [this] { resetGame(false); });
    connect(panelLandscape, "NewGameButton", [this] { showNewGame(); });
    connect(panelPortrait, "NewGameButton", [this] { showNewGame(); });
}

void GameScript::disconnectButtons() {
    // The stored handle removes just the game's own action from each button.
    for (auto& [button, handle] : buttonLinks_) button->onClick.disconnect(handle);
    buttonLinks_.clear();
}

void GameScript::showNewGame() {
    if (hintCancelled || autoCompleting) return;
    currentPopup = Popup::newgame;
    if (newGamePopup) {
        newGamePopup->setLocalScale(smallPopupStartScale);
        engine::TweenOptions o;
        o.duration = popupAnimationTime;
        o.ease = engine::Ease::OutBack;
        // The dialog grows in real time because the time scale is set to 0 below; a tween on game
        // time would stand still.
        o.time = engine::TimeKind::Real;
        engine_.tweens().scale(*newGamePopup, {1.0f, 1.0f, 1.0f}, std::move(o));
    }
    setCardsAndPileDeckEnable(false);
    show(newGamePopup, true);
    show(grayBackground, true);
    engine_.clock().setTimeScale(0.0f);
}

void GameScript::hideNewGame(bool enableCard) {
    currentPopup = Popup::none;
    setCardsAndPileDeckEnable(enableCard);
    show(newGamePopup, false);
    show(grayBackground, false);
    engine_.clock().setTimeScale(1.0f);
}

void GameScript::hideCurrentPopup() {
    // The dialogs of the other parts of the game add their closing actions here as they arrive.
    if (currentPopup == Popup::newgame) hideNewGame(gameState != GameState::gamewon && !autoCompleting);
}

void GameScript::closeDialogsForNewDeal() {
    show(findSceneObject("winPopup"), false);
    show(findSceneObject("noMoreMovePopup"), false);
    // Clears the popup state and sets the time scale back to 1, but keeps the cards blocked while
    // the new deal is prepared.
    hideNewGame(false);
}
