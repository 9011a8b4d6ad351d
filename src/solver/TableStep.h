// One of the solver's steps played on a plain table, as the game plays it: the player's view tries a first move
// on tables of its own.
#pragma once

#include "solver/SolverMove.h"
#include "solver/Table.h"

namespace solver {

// Plays `step` on `table`; false (and `table` unchanged) when the game would refuse it. A card is picked up with
// the cards above it; a tableau card newly left on top is turned up.
bool playStep(Table& table, const Step& step);

}  // namespace solver
