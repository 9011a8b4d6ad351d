/*
 * Holds the part common to the undo records. Making a record and undoing it each count a move, so
 * undoing never lowers the count.
 */
#include "game/Move.h"

#include "cards/Card.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"

Move::Move(GameScript& game) : game_(game) {
    game_.alterMove(1);
    possibleNoMoreMove = game_.possibleNoMoreMove;
    noMoreMove = game_.noMoreMove;
}

Move::Move(GameScript& game, const persistence::SavedMoveBase& saved)
    : score(saved.score),
      vegasScore(saved.vegasScore),
      possibleNoMoreMove(saved.possibleNoMoreMove),
      noMoreMove(saved.noMoreMove),
      game_(game) {}

void Move::UndoMove() {
    game_.alterMove(1);
    game_.possibleNoMoreMove = possibleNoMoreMove;
    game_.noMoreMove = noMoreMove;
}

// The shift grows with depth: with cardsToDraw 3 and a count of 2, the top card gets -1 spacing
// and the next -2. A waste with fewer cards ends the loop early.
void Move::spreadWasteFan(int& nbVisibleCards) {
    auto& waste = game_.wastePile->cards;
    for (std::size_t fromTop = 0; nbVisibleCards > 0 && fromTop < waste.size(); ++fromTop) {
        waste[waste.size() - 1 - fromTop]->ungroupInWastePile(-game_.cardWasteXSpace *
                                                              static_cast<float>(game_.cardsToDraw - nbVisibleCards));
        --nbVisibleCards;
    }
}
