// What every dialog shares: which one is in front, the two ways of opening, the closing, the back key,
// and the dialogs of the manager itself (information, quit) and the toast.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

namespace {

// The switch names each size without a default; the return after it gives the end scale for a
// value outside those cases, so such a dialog would start its zoom at full size.
engine::Vec3 startScaleOf(GameScript::PopupSize size) {
    switch (size) {
    case GameScript::PopupSize::small: return popup::startScaleForSmallPopup;
    case GameScript::PopupSize::medium: return popup::startScaleForMediumPopup;
    case GameScript::PopupSize::big: return popup::startScaleForBigPopup;
    }
    return popup::endScale;
}

}  // namespace

// Sets the whole modal state together: the dialog in front, the table switched off, the backdrop
// shown and game time stopped. With a null dialog the rest still happens and currentPopup is set,
// so hideCurrentPopup can still undo it.
void GameScript::openPopup(Popup value, engine::SceneObject* dialog, PopupSize size) {
    currentPopup = value;
    if (dialog) popup::zoomIn(engine_.tweens(), *dialog, startScaleOf(size));
    popup::setShown(dialog, true);
    setCardsAndPileDeckEnable(false);
    popup::setShown(grayBackground, true);
    engine_.clock().setTimeScale(0.0f);
}

// Reaches the same state as openPopup without the zoom, so closePopup ends both kinds. The undo
// dialog opens this way.
void GameScript::openPopupPlain(Popup value, engine::SceneObject* dialog) {
    currentPopup = value;
    popup::setShown(dialog, true);
    setCardsAndPileDeckEnable(false);
    popup::setShown(grayBackground, true);
    engine_.clock().setTimeScale(0.0f);
}

// Undoes what either way of opening set up and leaves no dialog in front. Pages that return to the
// settings dialog must not close through here, as it would drop the backdrop and restart game
// time. Pass false for enableCards to keep the table switched off.
void GameScript::closePopup(engine::SceneObject* dialog, bool enableCards) {
    currentPopup = Popup::none;
    setCardsAndPileDeckEnable(enableCards);
    popup::setShown(dialog, false);
    popup::setShown(grayBackground, false);
    engine_.clock().setTimeScale(1.0f);
}

// Each dialog goes through its own hide method because they end differently: customization and
// scoring slide back to the settings dialog, the win dialog leaves the table off, and others
// return to play. With no dialog open nothing happens.
void GameScript::hideCurrentPopup() {
    switch (currentPopup) {
    case Popup::newgame: hideNewGame(gameState != GameState::gamewon && !autoCompleting); break;
    case Popup::autocomplete: hideAutoCompletePopup(); break;
    case Popup::settings: hideSettingsPopup(); break;
    case Popup::undo: hideUndoPopup(); break;
    case Popup::stats: hideStatsPopup(); break;
    case Popup::scoring: hideScoringPopup(); break;
    case Popup::win: hideWinPopup(); break;
    case Popup::information: hideInformationPopup(); break;
    case Popup::nomoremove: hideNoMoreMovePopup(); break;
    case Popup::customization: hideCustomizationPopup(); break;
    case Popup::quit: hideQuitPopup(); break;
    case Popup::rate: hideRatePopup(); break;
    // The rating dialog has two values for one object, so that the way it was opened decides how
    // it is closed.
    case Popup::rateFromSettings: hideRatePopupFromSettings(); break;
    case Popup::update: hideUpdatePopup(); break;
    case Popup::none: break;
    }
}

// Settings yields settingsPopup, the twin in use for the orientation. The result is null when no
// dialog is open or the current one was not found in the scene. handleFocusKeys compares it with
// the focus's scope to notice a change of dialog, so each new Popup value needs a case here and in
// hideCurrentPopup.
engine::SceneObject* GameScript::frontDialog() const {
    switch (currentPopup) {
    case Popup::newgame: return newGamePopup;
    case Popup::autocomplete: return autoCompletePopup;
    case Popup::settings: return settingsPopup;
    case Popup::undo: return undoPopup;
    case Popup::stats: return statsPopup;
    case Popup::scoring: return scoringPopup;
    case Popup::win: return winPopup;
    case Popup::information: return informationPopup;
    case Popup::nomoremove: return noMoreMovePopup;
    case Popup::customization: return customizationPopup;
    case Popup::quit: return quitPopup;
    case Popup::rate:
    case Popup::rateFromSettings: return ratePopup;
    case Popup::update: return updatePopup;
    case Popup::none: break;
    }
    return nullptr;
}

void GameScript::showInformationPopup() { openPopup(Popup::information, informationPopup, PopupSize::medium); }

void GameScript::hideInformationPopup() { closePopup(informationPopup, true); }

void GameScript::showQuitPopup() {
    // Over the settings dialog, which already holds the backdrop, the table switched off and the time frozen.
    currentPopup = Popup::quit;
    if (quitPopup) popup::zoomIn(engine_.tweens(), *quitPopup, popup::startScaleForSmallPopup);
    popup::setShown(quitPopup, true);
    popup::setShown(settingsPopup, false);
}

// Goes straight back to the table, not to the settings dialog: showQuitPopup has already hidden
// that one, and closePopup releases the backdrop, the cards and the time it had held.
void GameScript::hideQuitPopup() { closePopup(quitPopup, true); }

void GameScript::Quit() { engine_.quit(); }

void GameScript::showToast(const std::string& text, int duration) { showToastCOR(text, duration); }

// Without a label the text goes to the log instead, so the message is not lost. Otherwise the
// toast starts with the current frame's step and number.
void GameScript::showToastCOR(const std::string& text, int duration) {
    if (!txt) {
        engine::log::warning("The scene has no toast label \"Toast\"; not shown: " + text);
        return;
    }
    const engine::Clock& clock = engine_.clock();
    toast.start(*txt, text, static_cast<float>(duration), clock.deltaTime(), clock.frameCount());
}
