/*
 * A press quits hint mode, then sets hintCancelled, which blocks UndoMove and EnterHintMode.
 */
#include "hints/GrayBackgroundForHint.h"

#include "game/GameScript.h"

void GrayBackgroundForHint::pointerWentDown(GameScript& game) const {
    if (!game.hintModeOn) return;
    game.QuitHintMode();
    game.hintCancelled = true;
}
