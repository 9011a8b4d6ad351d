// The 64-bit key of a position for the visited table: Zobrist values of every tableau card by its place in its
// column, summed over the columns so that their order does not matter, mixed with stock, waste and turn-overs.
#pragma once

#include <cstdint>

#include "solver/Position.h"

namespace solver {

// `waste` stands for the position's waste size (see MoveGenerator::equivalentWaste).
std::uint64_t positionKey(const Position& p, int waste);

}  // namespace solver
