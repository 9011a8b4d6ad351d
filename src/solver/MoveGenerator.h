// The legal moves of a position under this game's rules, with the stock and waste seen as every card that
// touches on the stock can bring to the top of the waste, and a first guess at which moves are promising.
#pragma once

#include <utility>
#include <vector>

#include "solver/Position.h"
#include "solver/SolverMove.h"

namespace solver {

class MoveGenerator {
public:
    // `shiftsNeedAUse`: leave out moves of a run that lies on a card it fits on unless that card can be used at
    // once (see uncoveredCardServes). Only for tables whose face-up cards all lie in proper runs.
    MoveGenerator(const TalonOrder& talon, int draw, int redeals, bool foundationMovesBack, bool shiftsNeedAUse)
        : talon_(talon),
          draw_(draw),
          foundationMovesBack_(foundationMovesBack),
          shiftsNeedAUse_(shiftsNeedAUse),
          talonPlaysNeedAUse_(draw == 1 && redeals < 0) {
        talonIndex_.fill(notInTalon);
        for (int i = 0; i < talon.size; ++i) talonIndex_[talon.cards[i]] = static_cast<std::uint8_t>(i);
    }

    // Appends every move of `p` to `out` (sorted, most promising first). Moves that only reorder the columns are
    // left out: a whole column moved to an empty one, or a king sent to a second empty column.
    void generate(const Position& p, std::vector<Move>& out) const;
    // Sorts moves by priority, highest first, keeping the order of equals.
    static void order(Move* first, Move* last);
    // Plays `m` on `p`.
    void apply(const Move& m, Position& p) const;
    // A move to a foundation that no winning line could need to postpone, or false: a tableau top card (or, when
    // drawing one card, the waste's top card) that no card could need to lie on. An ace or a two holds at most an
    // ace, which can go to its foundation instead. Other cards: every card one lower of the other colour is on
    // its foundation, and, when foundation cards may come back, every card one lower of any suit (so none of them
    // could come back to be held).
    // Drawing one card with no limit on turn-overs, any talon card that is safe so goes at once, wherever it lies:
    // every talon card can be had at any time, so taking it later gains nothing. Only the top cards of the
    // columns in mask `columns` (bit c: column c) are looked at, and the talon only with `waste`.
    bool safeFoundationMove(const Position& p, Move& m, unsigned columns = 0x7F, bool waste = true) const;
    // The talon cards (bits of the talon order) that touches on the stock can bring to the top of the waste,
    // turn-overs included.
    std::uint32_t reachableTalon(const Position& p) const;
    // The cards of the talon still in play, in talon order; returns how many.
    int remainingTalon(const Position& p, CardId* out) const;
    // The waste size that stands for `p`'s in the visited table. Without a turn-over limit, every waste size from
    // which the stock reaches the same cards is one: all of them when drawing one, and in draw three those where
    // the cards still to come in this pass come again after the next turn-over (a multiple of three, or all).
    int equivalentWaste(const Position& p) const;

private:
    // Where each card lies.
    struct CardPlaces {
        enum Place : std::uint8_t { faceDown, faceUp, talon, reachable, foundation };
        std::array<std::uint8_t, cardCount> place{};
    };
    // Where a card or run can be put: on a column's top card or the first empty column.
    struct Landings {
        static constexpr std::uint8_t none = 0xFF;
        // The column each card lies on top of, or none.
        std::array<std::uint8_t, cardCount> columnOf;
        std::uint8_t firstEmpty = none;
        // The columns `c` fits on, in column order (at most two: the empty one for a king, else the tops one
        // rank higher of the other colour); returns how many.
        int fits(CardId c, std::array<std::uint8_t, 2>& columns) const {
            if (rankOf(c) == 13) {
                columns[0] = firstEmpty;
                return firstEmpty == none ? 0 : 1;
            }
            const std::uint8_t a = columnOf[cardHolders.first[c]], b = columnOf[cardHolders.second[c]];
            int n = 0;
            if (a != none) columns[n++] = a;
            if (b != none) columns[n++] = b;
            if (n == 2 && columns[1] < columns[0]) std::swap(columns[0], columns[1]);
            return n;
        }
    };
    void findLandings(const Position& p, Landings& out) const;
    void addTalonMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                       std::vector<Move>& out) const;
    void addTableauMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                         std::vector<Move>& out) const;
    void addFoundationBackMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                                std::vector<Move>& out) const;
    // Whether bringing foundation card `c` back to the tableau could serve: a card that fits on it could join it,
    // or the card under it on its foundation could come back as well. A card brought back serves only to hold
    // another, and whatever makes that card free could as well be done first.
    bool worthBringingBack(const Position& p, const CardPlaces& places, CardId c) const;

    void findPlaces(const Position& p, CardPlaces& out) const;
    // Whether moving the run headed by `base` off `uncovered`, a card it fits on, lets `uncovered` serve next: it
    // can go to its foundation, or the twin of `base` can be played onto it (from the tableau, where it then
    // heads its column's face-up cards, from the talon or from its foundation, each as those moves allow). A
    // winning line never needs such a move otherwise: until `uncovered` is used, the run could as well stay where
    // it lies and be moved later, or never, with the same result.
    bool uncoveredCardServes(const Position& p, const CardPlaces& places, CardId uncovered, CardId base) const;
    // Whether card `c` could be played onto a card it fits on: it lies face up in the tableau, in the talon or,
    // when foundation cards may come back, on its foundation.
    bool canJoin(const CardPlaces& places, CardId c) const;
    // Whether a card that fits on `holder` could join it (see canJoin).
    bool somethingCanJoin(const CardPlaces& places, CardId holder) const;

    // The safe move of a talon card when every talon card can be had at any time.
    template <typename Safe>
    bool safeTalonMove(const Position& p, Move& m, const Safe& safe) const;

    static constexpr std::uint8_t notInTalon = 0xFF;
    const TalonOrder& talon_;
    // Each card's place in the talon order, or notInTalon.
    std::array<std::uint8_t, cardCount> talonIndex_;
    int draw_;
    bool foundationMovesBack_;
    bool shiftsNeedAUse_;
    // Drawing one card with no limit on turn-overs, every talon card can be had at any time, so playing one onto
    // the tableau serves only to hold another card, and until then it could as well wait in the talon.
    bool talonPlaysNeedAUse_;
};

}  // namespace solver
