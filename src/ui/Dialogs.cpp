// The dialogs that other parts of the game own, opened and closed the dialog manager's way: settings and
// scores (their contents are filled elsewhere), no more moves, undo, the win dialog and the auto-complete
// question.
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"
#include "ui/ScrollImageFade.h"

void GameScript::showSettingsPopup() {
    if (hintCancelled) return;
    // The list always opens at its top.
    engine::SceneObject* view = settingsPopup ? settingsPopup->find("Mask/ScrollView") : nullptr;
    if (auto* scroll = view ? view->getComponent<engine::ui::ScrollView>() : nullptr) {
        scroll->stopMovement();
        scroll->setVerticalNormalizedPosition(1.0f);
    }
    engine::SceneObject* bar = view ? view->find("Scrollbar Vertical") : nullptr;
    if (auto* hint = bar ? bar->getComponent<ui::ScrollImageFade>() : nullptr) hint->Init();
    showSoundChoice(false);
    openPopup(Popup::settings, settingsPopup, PopupSize::big);
}

void GameScript::hideSettingsPopup() { closePopup(settingsPopup, true); }

void GameScript::showStatsPopup() {
    if (hintCancelled) return;
    UpdateStatsDisplay();
    openPopup(Popup::stats, statsPopup, PopupSize::medium);
}

void GameScript::hideStatsPopup() { closePopup(statsPopup, true); }

void GameScript::showNoMoreMovePopup() {
    showSolverTexts();
    openPopup(Popup::nomoremove, noMoreMovePopup, PopupSize::medium);
}

void GameScript::hideNoMoreMovePopup() { closePopup(noMoreMovePopup, true); }

void GameScript::showUndoPopup() { openPopupPlain(Popup::undo, undoPopup); }

void GameScript::hideUndoPopup() { closePopup(undoPopup, true); }

void GameScript::getMoreUndoMove() {
    hideUndoPopup();
    undo = 5;
}

void GameScript::showWinPopup() {
    // Game time keeps running and the backdrop is clear, so the cards can be seen flying off the table.
    currentPopup = Popup::win;
    showSolverTexts();
    setCardsAndPileDeckEnable(false);
    popup::setShown(winPopup, true);
    popup::setShown(grayBackground, true);
    popup::setAlpha(grayBackground, 0.0f);
}

void GameScript::hideWinPopup() {
    // The table stays untouchable: a won game waits for the next deal.
    currentPopup = Popup::none;
    popup::setShown(winPopup, false);
    popup::setShown(grayBackground, false);
    popup::setAlpha(grayBackground, popup::backdropAlpha);
    engine_.clock().setTimeScale(1.0f);
}

void GameScript::showAutoCompletePopup() { openPopup(Popup::autocomplete, autoCompletePopup, PopupSize::small); }

void GameScript::hideAutoCompletePopup() { closePopup(autoCompletePopup, true); }
