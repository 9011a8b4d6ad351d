// The new-game dialog (new deal or replay) and the closing of every dialog when a new deal starts.
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

void GameScript::connectNewGameButtons() {
    const auto connect = [this](engine::SceneObject* parent, const char* path, std::function<void()> action) {
        engine::SceneObject* object = parent ? parent->find(path) : nullptr;
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (button) buttonLinks_.emplace_back(button, button->onClick.connect(std::move(action)));
    };
    connect(newGamePopup, "NewGame", [this] { resetGame(true); });
    connect(newGamePopup, "ReplayGame", [this] { resetGame(false); });
}

void GameScript::disconnectButtons() {
    for (auto& [button, handle] : buttonLinks_) button->onClick.disconnect(handle);
    buttonLinks_.clear();
    for (const auto& disconnect : controlLinks_) disconnect();
    controlLinks_.clear();
}

void GameScript::showNewGame() {
    if (hintCancelled || autoCompleting) return;
    showDailyDealEntry();
    openPopup(Popup::newgame, newGamePopup, PopupSize::small);
}

void GameScript::hideNewGame(bool enableCard) { closePopup(newGamePopup, enableCard); }

void GameScript::closeDialogsForNewDeal() {
    // A new deal asked for while hints play (a script can) leaves no copies gliding over it.
    QuitHintMode();
    popup::setShown(winPopup, false);
    popup::setAlpha(grayBackground, popup::backdropAlpha);
    popup::setShown(noMoreMovePopup, false);
    hideNewGame(false);
}
