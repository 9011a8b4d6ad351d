// Leaving and coming back: the game is saved whenever the application goes to the background or quits, and a
// return to the foreground shows again what the player left.
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/SolverController.h"

void GameScript::saveOnLeaving() {
    // The saved game is then never a half-scored run: it holds the win the run was heading for.
    finishAutoCompleteBeforeQuit();
    solver->leaving();
    SaveGameData();
    engine_.preferences().flush();
}

void GameScript::onApplicationResume() {
    SetLocalizationAndMenuApparences();
    showWinPopupOnResume();
}
