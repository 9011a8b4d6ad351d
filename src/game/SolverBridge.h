// Between the game and the solver: the solver's table for a deal or for the game being played (a resumed one
// included), the game's names for the solver's cards and piles, and a solver's step played through the game's
// own rules, as a player's touch would play it.
#pragma once

#include <cstdint>
#include <string>

#include "solver/SolverMove.h"
#include "solver/Table.h"

class GameScript;

namespace SolverBridge {

// The table the game deals from `gameCode` (checked; std::invalid_argument names the fault), with the turn-overs
// a fresh game allows: none to count under standard scoring, and under Vegas scoring one fewer than the draw.
solver::Table tableForDeal(const std::string& gameCode, int draw, bool vegas);
// The game code of the first deal of a game started with `seed`.
std::string dealCodeForSeed(std::uint64_t seed);
// The table as it lies in `game`, with its draw, its turn-overs left and whether foundation cards may come back.
// Throws std::invalid_argument for a table play cannot lead to (a foundation out of order, say).
solver::Table tableOf(const GameScript& game);

// The card's object name, "{suit}_{rank}".
std::string cardName(solver::CardId card);
// "PileTable1" to "PileTable7", then "PileDiamond", "PileHeart", "PileSpade", "PileClub".
std::string targetName(int target);

// Plays `step` on `game` with the game's own stock, pick-up and move rules, recording it as a player's action
// would be. False, with the table unchanged, when the game does not allow it.
bool play(GameScript& game, const solver::Step& step);

}  // namespace SolverBridge
