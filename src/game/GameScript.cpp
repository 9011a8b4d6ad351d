#include "game/GameScript.h"

#include "cards/Card.h"
#include "cards/Pile.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "game/Move.h"
#include "game/SceneLookup.h"
#include "game/SolverController.h"

GameScript* GameScript::instance_ = nullptr;

GameScript::GameScript(engine::Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {
    instance_ = this;
    cardBackMaterial = std::make_shared<engine::Material>();
    pileMaterial = std::make_shared<engine::Material>();
    pileMaterial->setTexture(&engine_.resources().texture("Textures/Piles/emptyPile"));
    findSceneObjects();
    solver = std::make_unique<SolverController>(*this);
}

GameScript::~GameScript() {
    if (frameCallback_) engine_.removeFrameCallback(frameCallback_);
    if (wakeSource_) engine_.removeWakeSource(wakeSource_);
    if (hintPressListener_) engine_.input().removePressListener(hintPressListener_);
    disconnectButtons();
    engine_.timers().cancel(enableCardsTimer_);
    // Card animations call back into their cards; none may outlive them.
    for (const auto& card : cardList) engine_.tweens().cancelAll(*card->gameobject);
    if (instance_ == this) instance_ = nullptr;
}

void GameScript::findSceneObjects() {
    engine::SceneObject& root = engine_.scene().root();
    table = findNamed(root, "Table");
    if (!table) table = root.createChild("Table");
    backgroundTable = findNamed(root, "BackgroundTable");
    if (!backgroundTable) {
        // A unit quad behind the piles; UpdateResolution scales it to cover the view.
        backgroundTable = table->createChild("BackgroundTable");
        backgroundTable->addComponent<engine::Sprite>(std::make_shared<engine::Material>(), engine::Vec2{1.0f, 1.0f});
    }
    // A touch on the felt itself slides the portrait button bar.
    addFeltTouch();
    grayBackgroundForHint = findNamed(root, "GrayBackgroundForHint");
    panelLandscape = findNamed(root, "panelLandscape");
    panelPortrait = findNamed(root, "panelPortrait");
    infoLandscape = findNamed(root, "infoLandscape");
    infoPortrait = findNamed(root, "infoPortrait");
    settingsPopupLandscape = findNamed(root, "settingsPopupLandscape");
    settingsPopupPortrait = findNamed(root, "settingsPopupPortrait");
    newGamePopup = findNamed(root, "newGamePopup");
    grayBackground = findNamed(root, "grayBackground");
    addAudioController();
}

engine::SceneObject* GameScript::findSceneObject(const char* name) const {
    return findNamed(engine_.scene().root(), name);
}
