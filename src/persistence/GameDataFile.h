// Loading and saving the saved-game file as the game controller needs it: the game, or why there is none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/Outcome.h"
#include "persistence/GameData.h"

namespace persistence {

inline constexpr const char* kGameDataFileName = "/gameData.dat";  // appended to the data folder
inline constexpr std::size_t kMaxGameDataFileBytes = 8u << 20;
// The log line of a failure is the prefix followed by the reason.
inline constexpr const char* kSaveErrorPrefix = "An error occurred during SaveGameData : ";
inline constexpr const char* kLoadErrorPrefix = "An error occurred during LoadGameData : ";

// The file with the version fix-ups applied; nothing when there is no file (deal a new game, log nothing); a
// failure when it cannot be read (log kLoadErrorPrefix + the reason, deal a new game).
engine::Outcome<std::optional<GameData>> loadGameDataFile(const std::string& path);

// Encodes and atomically replaces the file.
engine::Outcome<> saveGameDataFile(const std::string& path, const GameData& data);

}  // namespace persistence
