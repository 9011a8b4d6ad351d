// A Klondike table in plain terms (piles as lists, bottom card first) with the rules of its game: what the
// solver is asked about.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/SolverCard.h"

namespace solver {

struct TableCard {
    CardId card = 0;
    bool faceUp = false;
    bool operator==(const TableCard&) const = default;
};

struct Table {
    std::array<std::vector<TableCard>, columnCount> columns;
    // Stock and waste, bottom card first: the stock's last card is drawn next, the waste's last card is playable.
    std::vector<CardId> stock;
    std::vector<CardId> waste;
    // Cards on each foundation (index = suit), built up from the ace.
    std::array<int, suitCount> foundations{};
    // Cards per touch on the stock: 1 or 3.
    int draw = 1;
    // Turn-overs of the waste still allowed; -1 when there is no limit.
    int redeals = -1;
    // Whether a foundation's top card may be played back onto the tableau.
    bool foundationMovesBack = true;

    // Empty when the table is one the search can take; otherwise why not.
    std::string problem() const;
    bool operator==(const Table&) const = default;
};

}  // namespace solver
