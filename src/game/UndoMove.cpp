// The undo button: takes back the newest record. Undo is unlimited; each one counts as a move.
#include "game/GameScript.h"
#include "game/Move.h"

void GameScript::UndoMove() {
    if (hintCancelled || gameState == GameState::gamewon || moveList.empty()) return;
    moveList.back()->UndoMove();
    moveList.pop_back();
    ++undoMoveCount;
}
