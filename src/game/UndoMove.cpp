// The undo button: takes back the newest record. Undo is unlimited; each one counts as a move.
#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "game/Move.h"
#include "persistence/GameDataLimits.h"

void GameScript::UndoMove() {
    if (hintCancelled || gameState == GameState::gamewon || moveList.empty()) return;
    moveList.back()->UndoMove();
    moveList.pop_back();
    undoMoveCount = engine::addSaturating(undoMoveCount, 1, 0, persistence::kMaxCount);
}
