// The update dialog that the online check fills, and the advertising hooks the check calls.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

void GameScript::setUpUpdatePopup() {
    updatePopup = engine_.scene().root().findNamed("updatePopup");
    connectButton(updatePopup, "OK", [this] {
        ClickInSound();
        goToLinkAndhideUpdatePopup();
    });
    connectButton(updatePopup, "X", [this] {
        ClickOutSound();
        hideUpdatePopup();
    });
}

void GameScript::showUpdatePopup() {
    if (currentPopup != Popup::none || hintModeOn) return;
    openPopupPlain(Popup::update, updatePopup);
}

void GameScript::hideUpdatePopup() { closePopup(updatePopup, gameState != GameState::gamewon); }

void GameScript::goToLinkAndhideUpdatePopup() {
    if (!updateLink.empty()) {
        // The link comes from the server, so only a web page is opened, never a file or a program's address.
        if (engine::isWebAddress(updateLink)) engine_.urls().open(updateLink);
        else engine::log::warning("The update link is not an http or https address and is not opened: " + updateLink);
    }
    hideUpdatePopup();
}

void GameScript::switchBannerToTheFirstOne() {}

void GameScript::loadInterstitials() { interLoadingIndex = 0; }
