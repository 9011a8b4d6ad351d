// The rate dialog: opened over the win dialog or over settings, its star panel, and its thank-you panel.
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

namespace {

// The fifth star leads to the store; the others only thank the player.
constexpr const char* littleStars[] = {"Star1", "Star2", "Star3", "Star4"};

}  // namespace

// Looks up the dialog and its two panels, then wires the buttons. The Rate and Share buttons
// belong to winPopup, so that must be set before this runs.
void GameScript::setUpRatePopup() {
    ratePopup = engine_.scene().root().findNamed("ratePopup");
    // Without the dialog both panels become null instead of being searched for through a null
    // pointer.
    ratePopupStars = ratePopup ? ratePopup->find("ratePopupStars") : nullptr;
    ratePopupDone = ratePopup ? ratePopup->find("Done") : nullptr;
    for (const char* star : littleStars)
        connectButton(ratePopupStars, star, [this] {
            ClickInSound();
            RatedWithLittleStars();
        });
    connectButton(ratePopupStars, "Star5", [this] {
        ClickInSound();
        ShowRatePage();
    });
    connectButton(ratePopup, "X", [this] {
        ClickOutSound();
        hideCurrentPopup();
    });
    connectButton(winPopup, "Rate", [this] {
        ClickInSound();
        showRatePopup();
    });
    connectButton(winPopup, "Share", [this] {
        ClickInSound();
        ShareIt();
    });
}

// Swaps the win dialog for the rate dialog. Popup::rate marks this way in, as against
// Popup::rateFromSettings, and hideRatePopup leads back.
void GameScript::showRatePopup() {
    popup::setShown(winPopup, false);
    currentPopup = Popup::rate;
    // ShowRatePage and RatedWithLittleStars leave the thank-you panel on, so each opening has to
    // put the stars back.
    popup::setShown(ratePopupDone, false);
    popup::setShown(ratePopupStars, true);
    popup::setAlpha(grayBackground, popup::backdropAlpha);
    popup::setShown(ratePopup, true);
}

void GameScript::hideRatePopup() {
    currentPopup = Popup::win;
    popup::setShown(ratePopup, false);
    popup::setAlpha(grayBackground, 0.0f);
    popup::setShown(winPopup, true);
}

// Unlike showRatePopup, this leaves grayBackground as it is, and so does
// hideRatePopupFromSettings.
void GameScript::showRatePopupFromSettings() {
    currentPopup = Popup::rateFromSettings;
    popup::setShown(ratePopupDone, false);
    popup::setShown(ratePopupStars, true);
    popup::setShown(ratePopup, true);
    popup::setShown(settingsPopup, false);
}

void GameScript::hideRatePopupFromSettings() {
    currentPopup = Popup::settings;
    popup::setShown(ratePopup, false);
    popup::setShown(settingsPopup, true);
}

// Opens the store address and then calls hideCurrentPopup, whereas RatedWithLittleStars leaves the
// dialog up on its thank-you panel.
void GameScript::ShowRatePage() {
    engine_.urls().open(outboundLinks.storePage);
    popup::setShown(ratePopupDone, true);
    popup::setShown(ratePopupStars, false);
    hideCurrentPopup();
}

void GameScript::RatedWithLittleStars() {
    popup::setShown(ratePopupDone, true);
    popup::setShown(ratePopupStars, false);
}
