// A quick proof that a table is lost: some card can never reach its foundation however the play goes, because
// everything that could free it waits, directly or through others, on the card itself.
#pragma once

#include "solver/Position.h"

namespace solver {

// True only when no line from `p` wins. It works out what could ever happen if nothing had to happen in a
// particular order: a card can leave its place when it is face up or what lies above it can leave, and it can go
// to its foundation or onto a card that could ever lie free on a column; a talon card can be had once the touches
// on the stock bring it to the top of the waste (`reachable`: bits of the talon order), or once a talon card
// before it or the one after it could leave the talon; a card reaches its foundation after the one below it when
// it could ever be had. When even that leaves a card short of its foundation, so does every real line.
bool blocked(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack);

}  // namespace solver
