// Loading and saving the saved-game file as the game controller needs it: the game, or why there is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/Outcome.h"
#include "persistence/GameData.h"

namespace persistence {

inline constexpr const char* kGameDataFileName = "/gameData.dat";  // appended to the data folder
inline constexpr std::size_t kMaxGameDataFileBytes = 8u << 20;
// The log line of a failure is the prefix followed by the reason.
inline constexpr const char* kSaveErrorPrefix = "An error occurred during SaveGameData : ";
inline constexpr const char* kLoadErrorPrefix = "An error occurred during LoadGameData : ";

// What a damaged file still gives back, each part only when the file's record of it read whole and passed its
// checks. The parts not given keep the values of a new GameData.
struct SalvagedGameData {
    GameData values;
    bool statistics = false;  // the twelve counters of both draw modes
    bool settings = false;    // hand and sound
    bool selections = false;  // card faces, back and background, as the file holds them
};

// A saved game's bytes decoded, brought to the current version and checked: the game the table can resume, or
// the reason why not.
engine::Outcome<GameData> readGameData(std::span<const std::uint8_t> bytes);

// What can still be trusted of bytes readGameData refused.
SalvagedGameData salvageGameData(std::span<const std::uint8_t> bytes);

// The file read as readGameData reads its bytes; nothing when there is no file (deal a new game, log nothing); a
// failure when it cannot be read or resumed (log kLoadErrorPrefix + the reason, deal a new game).
engine::Outcome<std::optional<GameData>> loadGameDataFile(const std::string& path);

// Encodes and atomically replaces the file.
engine::Outcome<> saveGameDataFile(const std::string& path, const GameData& data);

}  // namespace persistence
