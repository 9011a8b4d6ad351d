// The per-frame step of the game: the screen check, the back key, the clock, the win test.
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/KeyShortcuts.h"
#include "game/SolverController.h"

void GameScript::frameStep() {
    const Screen screen = currentScreen();
    if (screen.width != screenWidth || screen.height != screenHeight) {
        // The held cards drop with the measures they were picked up under.
        endDragsBeforeLayout();
        framesAtRest_ = 0;
        UpdateResolution();
        applyArrangementForScreen();
    } else {
        readyBackgroundForTurn();
    }
    if (engine_.backPressed()) {
        if (currentPopup != Popup::none) hideCurrentPopup();
        else engine_.quit();
    } else if (shortcutPressed(engine_, Shortcut::escape)) {
        escapePressed();
    }
    handleFocusKeys();
    handleShortcutKeys();
    toast.step(engine_.clock().deltaTime(), engine_.clock().frameCount());
    if (gameState == GameState::playing) {
        advanceClock(engine_.clock().deltaTime());
        if (checkIfGameWon()) Won();
    }
    if (engine_.input().upThisFrame()) {
        hintCancelled = false;
        vegasWarningActivated = false;
    }
    solver->frame();
}
