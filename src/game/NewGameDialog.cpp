#include "engine/Engine.h"
#include "game/GameScript.h"

namespace {

constexpr engine::Vec3 smallPopupStartScale{0.5f, 0.5f, 0.5f};
constexpr float popupAnimationTime = 0.2f;

void show(engine::SceneObject* object, bool visible) {
    if (object) object->setActive(visible);
}

}  // namespace

void GameScript::showNewGame() {
    if (hintCancelled || autoCompleting) return;
    currentPopup = Popup::newgame;
    if (newGamePopup) {
        newGamePopup->setLocalScale(smallPopupStartScale);
        engine::TweenOptions o;
        o.duration = popupAnimationTime;
        o.ease = engine::Ease::OutBack;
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
    hideNewGame(false);
}
