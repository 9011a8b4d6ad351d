// The saved game's file format: a GameData to the bytes of "/gameData.dat" and back.
#pragma once

// The bytes are those the standard .NET binary formatter writes for the game's GameData object (its classes in
// the library "Assembly-CSharp, ..."), so files of earlier game builds load and files written here load there.

#include <cstdint>
#include <span>
#include <vector>

#include "persistence/GameData.h"
#include "engine/Outcome.h"

namespace persistence {

engine::Outcome<std::vector<std::uint8_t>> encodeGameData(const GameData& data);

// Reads a file's bytes as they are: no version fix-ups (applyVersionFixups), no card count check (cardCount).
// Fails, with the reason, for a damaged stream, a root that is not a GameData, a member of the wrong type, piles
// that are not 7 and 4 lists, a list longer than its storage, or an undo record that is null or of unknown class.
engine::Outcome<GameData> decodeGameData(std::span<const std::uint8_t> bytes);

}  // namespace persistence
