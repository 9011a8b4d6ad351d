// The pages that slide over the settings dialog and back: the customization dialog and the scoring rules.
// The settings dialog leaves to the left as the page comes in from the right, and returns the same way.
#include <functional>

#include "engine/Engine.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

namespace {

float slideDistance(const GameScript& game) {
    return game.landscape ? popup::slideDistanceLandscape : popup::slideDistancePortrait;
}

void slideOverSettings(GameScript& game, engine::SceneObject* page) {
    const float d = slideDistance(game);
    engine::Tweens& tweens = game.engine().tweens();
    if (page) {
        popup::placeAt(*page, d);
        page->setActive(true);
    }
    // The slides' completions end with the controller (GameScript::endCallbackTweens).
    if (game.settingsPopup) popup::slideTo(tweens, *game.settingsPopup, -d, [&game] { game.settingsPopupMoveDone(); });
    if (page) popup::slideTo(tweens, *page, 0.0f);
}

void slideBackToSettings(GameScript& game, engine::SceneObject* page, std::function<void()> pageMoved) {
    const float d = slideDistance(game);
    engine::Tweens& tweens = game.engine().tweens();
    // The twin of the other orientation waits in place, so a rotation later shows it where it belongs.
    engine::SceneObject* twin = game.settingsPopup == game.settingsPopupLandscape ? game.settingsPopupPortrait
                                                                                  : game.settingsPopupLandscape;
    if (twin) popup::placeAt(*twin, 0.0f);
    if (engine::SceneObject* settings = game.settingsPopup) {
        popup::placeAt(*settings, -d);
        settings->setActive(true);
        popup::slideTo(tweens, *settings, 0.0f);
    }
    if (page) popup::slideTo(tweens, *page, d, std::move(pageMoved));
}

}  // namespace

void GameScript::showCustomizationPopup(int tab) {
    currentPopup = Popup::customization;
    customizationPopupSelection(tab);
    UpdateScrollViewsInCustomizationPopup();
    slideOverSettings(*this, customizationPopup);
}

void GameScript::hideCustomizationPopup() {
    currentPopup = Popup::settings;
    slideBackToSettings(*this, customizationPopup, [this] { customizationPopupMoveDone(); });
}

void GameScript::customizationPopupMoveDone() {
    if (currentPopup != Popup::customization) popup::setShown(customizationPopup, false);
}

void GameScript::settingsPopupMoveDone() {
    if (currentPopup != Popup::settings) popup::setShown(settingsPopup, false);
}

void GameScript::showScoringPopup() {
    currentPopup = Popup::scoring;
    slideOverSettings(*this, scoringPopup);
}

void GameScript::hideScoringPopup() {
    currentPopup = Popup::settings;
    slideBackToSettings(*this, scoringPopup, [this] { scoringPopupMoveDone(); });
}

void GameScript::scoringPopupMoveDone() {
    if (currentPopup != Popup::scoring) popup::setShown(scoringPopup, false);
}
