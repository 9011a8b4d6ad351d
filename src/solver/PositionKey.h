// The 64-bit key of a position for the visited table: Zobrist values of every tableau card by its place in its
// column, summed over the columns so that their order does not matter, mixed with stock, waste and turn-overs.
#pragma once

#include <array>
#include <cstdint>

#include "solver/Position.h"

namespace solver {

// Each column's share of the key. A move changes at most two columns, and the safe foundation moves after it only
// take cards off, so every column they change ends with another length (or, if the cards a move put on a column
// all went on to the foundations, as it was), and its cards up to the shorter of the two lengths stay the same:
// only the cards above that and the ones turned up change a column's key.
struct ColumnKeys {
    std::array<std::uint64_t, columnCount> values{};

    // All columns of `p`.
    void compute(const Position& p);
    // The columns of `p` that differ in length or face-down count from `before`, whose keys these are now (see
    // above for what may have changed).
    void update(const Position& before, const Position& p);
};

// `waste` stands for the position's waste size (see MoveGenerator::equivalentWaste).
std::uint64_t positionKey(const Position& p, const ColumnKeys& columns, int waste);

}  // namespace solver
