// The table's scene objects found by name: the felt, the bars, their buttons and displays, and the texts.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}
namespace ui {
class LocalizationManager;
}

struct InterfaceObjects {
    // The world ones are created when the scene lacks them.
    engine::SceneObject* backgroundTable = nullptr;
    engine::SceneObject* grayBackgroundForHint = nullptr;
    engine::SceneObject* panelLandscape = nullptr;
    engine::SceneObject* panelPortrait = nullptr;
    engine::SceneObject* infoLandscape = nullptr;
    engine::SceneObject* infoPortrait = nullptr;
    engine::SceneObject* settingsButton = nullptr;
    engine::SceneObject* hintButton = nullptr;
    engine::SceneObject* scoresButton = nullptr;
    engine::SceneObject* undoButton = nullptr;
    engine::SceneObject* newGameButton = nullptr;
    engine::SceneObject* autocompleteButton = nullptr;
    engine::SceneObject* timeDisplay = nullptr;
    engine::SceneObject* scoreDisplay = nullptr;
    engine::SceneObject* moveDisplay = nullptr;
    // The texts last written to the three displays.
    std::string scoreText;
    std::string moveText;
    std::string timeText;
    // Owned by the application; may be null.
    ui::LocalizationManager* localization = nullptr;
    bool localizationDone = false;
};
