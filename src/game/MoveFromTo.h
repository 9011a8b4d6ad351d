// The undo record of one card or a run moved from one pile to another by a tap or a drop.
#pragma once

#include <string>

#include "game/Move.h"

class Pile;

class MoveFromTo : public Move {
public:
    // Made once the cards already lie in `to`. Carries the move's effects: the move count, the waste fan count,
    // the sounds, the score, turning up the card the move uncovered, and the no-more-moves check.
    MoveFromTo(GameScript& game, Pile& from, Pile& to, int nbCards);
    MoveFromTo(GameScript& game, Restored restored) : Move(game, restored) {}
    // A record of a saved game, as it was made.
    MoveFromTo(GameScript& game, const persistence::SavedMoveFromTo& saved);

    // Turns the uncovered card down again, brings the cards back to their old places and takes back the points.
    void UndoMove() override;
    const char* typeName() const override { return "MoveFromTo"; }
    persistence::SavedMove toSaved() const override;

    std::string fromName;
    std::string toName;
    int nbCards = 0;
    // nbVisibleCardOnWaste before the move.
    int nbVisibleCards = 0;
    // The move turned up the source's new top card.
    bool needUnflip = false;

private:
    void applyScore(const Pile& from, const Pile& to);
    void turnUpUncoveredCard(Pile& from);
    void bringCardsBack(Pile& source, Pile& destination);
};
