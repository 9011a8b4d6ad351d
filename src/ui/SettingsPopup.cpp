// The settings dialog's choices: draw mode and scoring mode for the next deal, hand and sound at once. Both
// variants (landscape and portrait) always show the same state, so a rotation never shows a stale one.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Toggle.h"
#include "game/GameScript.h"

namespace {

constexpr const char* content = "Mask/ScrollView/Viewport/Content/";

void check(engine::SceneObject* settings, const char* row, bool on) {
    engine::SceneObject* object = settings ? settings->find(std::string(content) + row) : nullptr;
    if (auto* toggle = object ? object->getComponent<engine::ui::Toggle>() : nullptr) toggle->setIsOnWithoutNotify(on);
}

}  // namespace

void GameScript::SetDrawCard(int nbCards) {
    if (nbCards == cardsToDrawNext) return;
    cardsToDrawNext = nbCards;
    if (currentPopup == Popup::settings) showToastCOR(text("TAKE_EFFECT"), 2);
    showDrawChoice(cardsToDrawNext);
}

void GameScript::SetScoring(int mode) {
    if (mode >= 1 && mode <= 3) {
        vegasScoringNext = mode != 1;
        vegasCumulativeNext = mode == 3;
    }
    showToastCOR(text("TAKE_EFFECT"), 2);
    showScoringChoice(vegasScoringNext, vegasCumulativeNext);
    showSolverChoices();
}

void GameScript::SetHand(bool right) {
    if (right == isRightHand) return;
    changeHand(right);
    showHandChoice();
}

void GameScript::SetSound() {
    soundOn = !soundOn;
    showSoundChoice(true);
}

void GameScript::UpdateSettingsPopup() {
    // The next-game choices: they equal the current game's at every start, and a choice made for the next deal
    // stays checked until that deal.
    showDrawChoice(cardsToDrawNext);
    showHandChoice();
    showSoundChoice(false);
    showScoringChoice(vegasScoringNext, vegasCumulativeNext);
}

void GameScript::showDrawChoice(int draw) {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        check(settings, "DrawOption/OneCard", draw == 1);
        check(settings, "DrawOption/ThreeCards", draw == 3);
    }
}

void GameScript::showScoringChoice(bool vegas, bool cumulative) {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        check(settings, "ScoringMode/Standard", !vegas && !cumulative);
        check(settings, "ScoringMode/Vegas", vegas && !cumulative);
        check(settings, "ScoringMode/VegasCumulative", cumulative);
    }
}

void GameScript::showHandChoice() {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        check(settings, "LayoutStyle/RightHanded", isRightHand);
        check(settings, "LayoutStyle/LeftHanded", !isRightHand);
    }
}

void GameScript::showSoundChoice(bool animated) {
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        engine::SceneObject* object = settings ? settings->find(std::string(content) + "Sounds/Switch") : nullptr;
        auto* toggle = object ? object->getComponent<engine::ui::Switch>() : nullptr;
        if (!toggle) continue;
        // Only the variant on screen animates; the hidden one is simply put in its place.
        toggle->set(soundOn, animated && settings == settingsPopup);
    }
}
