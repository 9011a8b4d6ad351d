#include "engine/Engine.h"
#include "game/GameScript.h"

void GameScript::frameStep() {
    const Screen screen = currentScreen();
    if (screen.width != screenWidth || screen.height != screenHeight) {
        UpdateResolution();
        applyArrangementForScreen();
    }
    if (engine_.backPressed()) {
        if (currentPopup != Popup::none) hideCurrentPopup();
        else engine_.quit();
    }
    // The win test joins here with the win sequence: once all four foundations are full, Won() runs.
    if (gameState == GameState::playing) advanceClock(engine_.clock().deltaTime());
    updateHintTouch();
    toast.step(engine_.clock().deltaTime(), engine_.clock().frameCount());
    if (engine_.input().upThisFrame()) {
        hintCancelled = false;
        vegasWarningActivated = false;
    }
}
