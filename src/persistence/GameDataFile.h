// Loading and saving the saved-game file as the game controller needs it: what happened, and why it failed.
#pragma once

#include <cstddef>
#include <string>

#include "persistence/GameData.h"

namespace persistence {

inline constexpr const char* kGameDataFileName = "/gameData.dat";  // appended to the data folder
inline constexpr std::size_t kMaxGameDataFileBytes = 8u << 20;
// The log line of a failure is the prefix followed by the reason.
inline constexpr const char* kSaveErrorPrefix = "An error occurred during SaveGameData : ";
inline constexpr const char* kLoadErrorPrefix = "An error occurred during LoadGameData : ";

enum class LoadStatus {
    Missing,  // no file: deal a new game, nothing to log
    Failed,   // unreadable: log kLoadErrorPrefix + error, deal a new game
    Loaded,   // `data` holds the file with the version fix-ups applied
};

struct LoadedGameData {
    LoadStatus status = LoadStatus::Missing;
    GameData data;
    std::string error;
};

LoadedGameData loadGameDataFile(const std::string& path);

// Encodes and atomically replaces the file; returns the reason of a failure, or empty.
std::string saveGameDataFile(const std::string& path, const GameData& data);

}  // namespace persistence
