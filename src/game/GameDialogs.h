// The dialogs of the table: which one is in front, their scene objects, the toast and hint mode's switch.
#pragma once

#include "engine/ui/Toast.h"

namespace engine {
class SceneObject;
}

struct GameDialogs {
    // Which dialog is in front of the table.
    enum class Popup {
        none,
        newgame,
        autocomplete,
        settings,
        undo,
        stats,
        scoring,
        rate,
        rateFromSettings,
        win,
        update,
        information,
        nomoremove,
        customization,
        quit
    };
    Popup currentPopup = Popup::none;

    engine::SceneObject* autoCompletePopup = nullptr;
    engine::SceneObject* winPopup = nullptr;
    engine::SceneObject* undoPopup = nullptr;
    engine::SceneObject* statsPopup = nullptr;
    engine::SceneObject* scoringPopup = nullptr;
    engine::SceneObject* informationPopup = nullptr;
    engine::SceneObject* noMoreMovePopup = nullptr;
    engine::SceneObject* customizationPopup = nullptr;
    engine::SceneObject* quitPopup = nullptr;
    engine::SceneObject* updatePopup = nullptr;
    engine::SceneObject* ratePopup = nullptr;
    engine::SceneObject* ratePopupStars = nullptr;
    engine::SceneObject* ratePopupDone = nullptr;
    engine::SceneObject* settingsPopupLandscape = nullptr;
    engine::SceneObject* settingsPopupPortrait = nullptr;
    engine::SceneObject* settingsPopup = nullptr;
    engine::SceneObject* newGamePopup = nullptr;
    engine::SceneObject* grayBackground = nullptr;
    // The toast label.
    engine::SceneObject* txt = nullptr;
    Toast toast;
    // The button touchit() presses.
    engine::SceneObject* button = nullptr;
    bool hintModeOn = false;
    bool autoCompleteButtonWasAnimated = false;
};
