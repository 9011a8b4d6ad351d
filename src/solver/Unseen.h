// The cards of a table that a player has not seen, the places they may lie in, and the tables they make there.
//
// Seen are the cards face up in the tableau, the waste (every card on it was face up when it was drawn), the
// foundations and, once the talon has been turned over, the stock. The rest lie face down in the tableau or in the
// stock, and every way of putting them there is as likely as any other.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/Table.h"

namespace solver {

class Unseen {
public:
    // `stockSeen`: the talon has been turned over at least once, so every card now in the stock has been seen.
    Unseen(const Table& table, bool stockSeen);

    int count() const { return static_cast<int>(cards_.size()); }
    // How many tables the unseen cards make that can play differently: drawing one card with no limit on
    // turn-overs, every talon card can be had at any time, so the order of the stock cannot matter and tables
    // that differ only in it count once. A double, since it can be far beyond 64 bits.
    double arrangements() const;
    // False drawing one card with no limit on turn-overs (see arrangements); arrangements then keep the stock sorted.
    bool stockOrderMatters() const { return stockOrderMatters_; }
    // The table of arrangement `index`, 0 <= index < arrangements(): each index gives another of those tables.
    Table arrangement(std::uint64_t index) const;
    // An arrangement drawn at random, the same one for the same `seed` and table on every machine.
    Table sample(std::uint64_t seed) const;

private:
    struct Slot {
        bool stock = false;
        int column = 0;
        std::size_t index = 0;
    };
    // Puts `cards` into the slots, one for one.
    Table filled(const std::vector<CardId>& cards) const;

    Table table_;
    // Sorted.
    std::vector<CardId> cards_;
    // The face-down places first, then the stock's.
    std::vector<Slot> slots_;
    int faceDown_ = 0;
    // Mixed into the seeds of samples.
    std::uint64_t key_ = 0;
    bool stockOrderMatters_ = true;
};

}  // namespace solver
