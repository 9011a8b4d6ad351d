// A quick proof that a table is lost: some card can never reach its foundation however the play goes, because
// everything that could free it waits, directly or through others, on the card itself.
#pragma once

#include "solver/Position.h"

namespace solver {

// True only when no line from `p` wins. It works out what could ever happen if every talon card could be had at
// any time and nothing had to happen in a particular order: a card can leave its place when what lies above it
// can leave and it can go to its foundation or onto a card that could ever lie free; a card reaches its
// foundation after the one below it when it could ever lie free. When even that leaves a card short of its
// foundation, so does every real line.
bool blocked(const Position& p, const TalonOrder& talon, bool foundationMovesBack);

}  // namespace solver
