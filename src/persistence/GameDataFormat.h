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

// The root record's own counters, switches and statistics (none of its piles, undo records, texts or game state)
// from a file that may be damaged anywhere after that record. Fails when the record itself is incomplete or one of
// those members is of the wrong type.
engine::Outcome<GameData> decodeGameDataRecord(std::span<const std::uint8_t> bytes);

}  // namespace persistence
