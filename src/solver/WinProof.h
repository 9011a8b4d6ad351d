// A proof that a table is won whatever its unseen cards are (see Unseen): a way to play that moves only seen cards
// until one more card is revealed, and goes on from every card that can be revealed there in a way proven alike,
// down to tables whose unseen cards can no longer change the play, where the thoughtful search finds the win.
//
// Each step before a card is revealed is one the player can make without knowing the unseen cards: it moves only
// cards in sight and touches a stock whose size is known, so it is legal in every arrangement. Drawing one card
// with no limit on turn-overs, the player may first look through the whole stock and turn it back, which changes
// nothing that matters (see Unseen::arrangements), so the stock counts as seen from there on.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "solver/Solver.h"
#include "solver/Table.h"

namespace solver {

class Unseen;

class WinProof {
public:
    // Searches `table` with every card known; nothing when the answer must stop.
    using Search = std::function<std::optional<Result>(const Table& table)>;

    // At most `searches` searches, and tables of at most `arrangements` arrangements.
    WinProof(Search search, int searches, double arrangements)
        : search_(std::move(search)), searchesLeft_(searches), arrangements_(arrangements) {}

    // True: every arrangement of the unseen cards is won by one way to play. False says nothing: an arrangement
    // may be lost, a search may have ended unknown, or the searches ran out.
    bool proven(const Table& table, bool stockSeen);

private:
    bool wonKnown(const Table& table);
    // Every table that looking through the stock can show is proven.
    bool provenLookingThroughTheStock(const Unseen& unseen);
    // Proven by the winning line of arrangement `probe`, played up to the first card it reveals.
    bool provenByTheLineOf(const Unseen& unseen, bool stockSeen, std::uint64_t probe);
    // The tables each arrangement of `unseen` gives after `steps`, one of each that the player can tell apart.
    std::optional<std::vector<Table>> distinctAfter(const Unseen& unseen, const std::vector<Step>& steps,
                                                    bool stockSeenAfter) const;

    Search search_;
    int searchesLeft_;
    double arrangements_;
};

}  // namespace solver
