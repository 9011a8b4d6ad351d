// The undo record of a face-down tableau card turned face up on its own. No action of the game makes it any
// more (a move turns up the card it uncovers itself), but saved lists may still hold it.
#pragma once

#include <string>

#include "game/Move.h"

class Card;

class MoveTurnCard : public Move {
public:
    // Made once `card` lies face up: one hidden card less, 5 points, the clock started, the turn sound.
    MoveTurnCard(GameScript& game, const Card& card);
    MoveTurnCard(GameScript& game, Restored restored) : Move(game, restored) {}
    // A record of a saved game, as it was made.
    MoveTurnCard(GameScript& game, const persistence::SavedMoveTurnCard& saved);

    // Turns the card face down again and takes the points back.
    void UndoMove() override;
    const char* typeName() const override { return "MoveTurnCard"; }
    persistence::SavedMove toSaved() const override;

    // Object name of the card ("{suit}_{rank}").
    std::string cardName;
};
