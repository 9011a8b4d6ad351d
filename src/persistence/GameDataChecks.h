// What makes a decoded saved game one the table can resume: one whole deck, undo records the undo can take
// back, and every number in the range the game itself can reach.
#pragma once

#include "engine/Outcome.h"
#include "persistence/GameData.h"

namespace persistence {

// Fails with the first reason the game cannot be resumed, in the words of the log line.
engine::Outcome<> checkGameData(const GameData& data);

// The checks of the statistics alone, which a damaged file may still give back.
engine::Outcome<> checkStatistics(const GameData& data);

// The names of the piles an undo record may name.
bool isPileName(const std::string& name);

}  // namespace persistence
