// The undo record of turning the waste back over into the stock.
#pragma once

#include "game/Move.h"

class MoveTurnDeck : public Move {
public:
    // Made by turnDeck once the cards lie in the stock: counts the move, starts the clock, plays the turn sound.
    MoveTurnDeck(GameScript& game, int nbCards, int nbVisibleCards);
    MoveTurnDeck(GameScript& game, Restored restored) : Move(game, restored) {}
    // A record of a saved game, as it was made.
    MoveTurnDeck(GameScript& game, const persistence::SavedMoveTurnDeck& saved);

    // Lays the stock out on the waste again in its former order and fan; gives a Vegas turn-over back.
    void UndoMove() override;
    const char* typeName() const override { return "MoveTurnDeck"; }
    persistence::SavedMove toSaved() const override;

    // cardsToDraw at the turn-over (kept for the saved list; the undo does not need it).
    int nbCards = 0;
    // nbVisibleCardOnWaste before the turn-over.
    int nbVisibleCards = 0;
};
