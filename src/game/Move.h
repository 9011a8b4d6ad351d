// Base of the undo records: one per player action, carrying what the action earned and its exact reversal.
// Records name piles and cards by their names only, so the list can be saved and undone after a restart.
#pragma once

#include "persistence/GameData.h"

class GameScript;

class Move {
public:
    // Tag of the constructors that rebuild a saved record: the fields are then filled in by the loader and
    // none of the action's side effects (move count, score, sounds) happens again.
    struct Restored {};

    virtual ~Move() = default;
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;

    // Reverses the action. Every record ends its own undo with this base part: one more move, and the
    // no-more-moves flags put back as they stood before the action.
    virtual void UndoMove() = 0;
    // The record's class name ("MoveFromTo", ...), as the saved list and the state dump write it.
    virtual const char* typeName() const = 0;
    // The record as the saved game holds it.
    virtual persistence::SavedMove toSaved() const = 0;

    // Standard and Vegas points the action gave, taken back by the undo.
    int score = 0;
    int vegasScore = 0;
    bool possibleNoMoreMove = false;
    bool noMoreMove = false;

protected:
    // Counts the action as a move and keeps the no-more-moves flags as they stand before its checks run.
    explicit Move(GameScript& game);
    Move(GameScript& game, Restored) : game_(game) {}
    // A saved record's base fields, without the action's side effects.
    Move(GameScript& game, const persistence::SavedMoveBase& saved);
    persistence::SavedMoveBase savedBase() const { return {score, vegasScore, possibleNoMoreMove, noMoreMove}; }

    // Spreads the top `nbVisibleCards` waste cards into the fan again, top card first; uses the count up.
    void spreadWasteFan(int& nbVisibleCards);

    GameScript& game_;
};
