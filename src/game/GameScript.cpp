/*
 * Sets up and tears down the controller's ties to the engine and the scene. Construction publishes
 * the instance, creates the shared materials, looks up the scene objects and then starts the
 * solver controller; destruction unregisters callbacks and cancels tweens while the cards still
 * exist.
 */
#include "game/GameScript.h"

#include "cards/Card.h"
#include "cards/Pile.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "game/Move.h"
#include "game/SolverController.h"

GameScript* GameScript::instance_ = nullptr;

GameScript::GameScript(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine), random_(seed), timedSteps_(engine.timers()), autoCompleteSteps_(engine.timers()) {
    instance_ = this;
    cardBackMaterial = std::make_shared<engine::Material>();
    pileMaterial = std::make_shared<engine::Material>();
    pileMaterial->setTexture(&engine_.resources().texture("Textures/Piles/emptyPile"));
    findSceneObjects();
    // Built last, because it receives this controller, whose materials and scene pointers are set
    // by now.
    solver = std::make_unique<SolverController>(*this);
}

GameScript::~GameScript() {
    // An id of zero means nothing was registered, so a controller that goes before its start skips
    // these removals.
    if (frameCallback_) engine_.removeFrameCallback(frameCallback_);
    if (wakeSource_) engine_.removeWakeSource(wakeSource_);
    if (hintPressListener_) engine_.input().removePressListener(hintPressListener_);
    disconnectButtons();
    endCallbackTweens();
    // Cleared only when it still points here, so destroying an older controller doesn't unpublish
    // a newer one.
    if (instance_ == this) instance_ = nullptr;
}

void GameScript::endCallbackTweens() {
    engine::Tweens& tweens = engine_.tweens();
    // Card animations call back into their cards; none may outlive them.
    for (const auto& card : cardList) tweens.cancelAll(*card->gameobject);
    for (engine::SceneObject* object :
         {grayBackgroundForHint, settingsPopupLandscape, settingsPopupPortrait, customizationPopup, scoringPopup})
        if (object) tweens.cancelAll(*object);
}

// Caches the scene pointers the other operations use. The table and its background are created
// when absent; the other objects looked up here stay null if the scene lacks them, so users must
// check.
void GameScript::findSceneObjects() {
    engine::SceneObject& root = engine_.scene().root();
    table = root.findNamed("Table");
    // Resolved before the background, which may have to be created as its child.
    if (!table) table = root.createChild("Table");
    backgroundTable = root.findNamed("BackgroundTable");
    if (!backgroundTable) {
        // A unit quad behind the piles; UpdateResolution scales it to cover the view.
        backgroundTable = table->createChild("BackgroundTable");
        backgroundTable->addComponent<engine::Sprite>(std::make_shared<engine::Material>(), engine::Vec2{1.0f, 1.0f});
    }
    // A touch on the felt itself slides the portrait button bar.
    addFeltTouch();
    grayBackgroundForHint = root.findNamed("GrayBackgroundForHint");
    panelLandscape = root.findNamed("panelLandscape");
    panelPortrait = root.findNamed("panelPortrait");
    infoLandscape = root.findNamed("infoLandscape");
    infoPortrait = root.findNamed("infoPortrait");
    settingsPopupLandscape = root.findNamed("settingsPopupLandscape");
    settingsPopupPortrait = root.findNamed("settingsPopupPortrait");
    newGamePopup = root.findNamed("newGamePopup");
    grayBackground = root.findNamed("grayBackground");
    addAudioController();
}

engine::SceneObject* GameScript::findSceneObject(const char* name) const {
    return engine_.scene().root().findNamed(name);
}
