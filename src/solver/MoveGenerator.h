// The legal moves of a position under this game's rules, with the stock and waste seen as every card that
// touches on the stock can bring to the top of the waste, and a first guess at which moves are promising.
#pragma once

#include <vector>

#include "solver/Position.h"
#include "solver/SolverMove.h"

namespace solver {

class MoveGenerator {
public:
    MoveGenerator(const TalonOrder& talon, int draw, bool foundationMovesBack)
        : talon_(talon), draw_(draw), foundationMovesBack_(foundationMovesBack) {}

    // Appends every move of `p` to `out` (sorted, most promising first). Moves that only reorder the columns are
    // left out: a whole column moved to an empty one, or a king sent to a second empty column.
    void generate(const Position& p, std::vector<Move>& out) const;
    // Plays `m` on `p`.
    void apply(const Move& m, Position& p) const;
    // A move to a foundation that no winning line could need to postpone, or false: a tableau top card (or, when
    // drawing one card, the waste's top card) no lower card of any suit still needs, since every card below its
    // rank lies on the foundations.
    bool safeFoundationMove(const Position& p, Move& m) const;
    // The cards of the talon still in play, in talon order; returns how many.
    int remainingTalon(const Position& p, CardId* out) const;
    // The waste size that stands for `p`'s in the visited table. Without a turn-over limit, every waste size from
    // which the stock reaches the same cards is one: all of them when drawing one, and in draw three those where
    // the cards still to come in this pass come again after the next turn-over (a multiple of three, or all).
    int equivalentWaste(const Position& p) const;

private:
    void addTalonMoves(const Position& p, std::vector<Move>& out) const;
    void addTableauMoves(const Position& p, std::vector<Move>& out) const;
    void addFoundationBackMoves(const Position& p, std::vector<Move>& out) const;
    // Whether bringing foundation card `c` back to the tableau could serve: a card that fits on it can be moved
    // now, or the card under it on its foundation could come back as well. A card brought back serves only to hold
    // another, and whatever makes that card free could as well be done first.
    bool worthBringingBack(const Position& p, CardId c) const;

    const TalonOrder& talon_;
    int draw_;
    bool foundationMovesBack_;
};

}  // namespace solver
