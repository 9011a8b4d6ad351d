// Base of the undo records: one per player action, carrying what the action earned and its exact reversal.
#pragma once

class Move {
public:
    virtual ~Move() = default;
    // Reverses the action; every record calls the base part at the end of its own.
    virtual void UndoMove() = 0;

    int score = 0;
    int vegasScore = 0;
    bool possibleNoMoreMove = false;
    bool noMoreMove = false;
};
