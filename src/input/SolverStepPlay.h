// A solver's step played on the table through the game's own rules: the stock touched, or a card picked up
// with the cards above it and put on a pile, as a player's touch would play it.
#pragma once

#include "solver/SolverMove.h"

class GameScript;

// Plays `step` on `game` with the game's own stock, pick-up and move rules, recording it as a player's action
// would be. False, with the table unchanged, when the game does not allow it.
bool playSolverStep(GameScript& game, const solver::Step& step);
