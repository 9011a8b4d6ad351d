// The undo record of a draw from the stock onto the waste.
#pragma once

#include "game/Move.h"

class MoveDeck : public Move {
public:
    // Made by drawCard once the drawn cards lie on the waste: counts the move, starts the clock, plays the turn sound.
    MoveDeck(GameScript& game, int nbCards, int nbVisibleCards);
    MoveDeck(GameScript& game, Restored restored) : Move(game, restored) {}
    // A record of a saved game, as it was made.
    MoveDeck(GameScript& game, const persistence::SavedMoveDeck& saved);

    // Sends the drawn cards back to the stock face down and spreads the waste's former fan again.
    void UndoMove() override;
    const char* typeName() const override { return "MoveDeck"; }
    persistence::SavedMove toSaved() const override;

    // Cards drawn.
    int nbCards = 0;
    // nbVisibleCardOnWaste before the draw.
    int nbVisibleCards = 0;
};
