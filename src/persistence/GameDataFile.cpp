#include "persistence/GameDataFile.h"

#include "persistence/AtomicFile.h"
#include "persistence/GameDataFormat.h"

namespace persistence {

LoadedGameData loadGameDataFile(const std::string& path) {
    LoadedGameData result;
    if (!fileExists(path)) {
        return result;
    }
    result.status = LoadStatus::Failed;
    Outcome<std::vector<std::uint8_t>> bytes = readFileLimited(path, kMaxGameDataFileBytes);
    if (!bytes) {
        result.error = bytes.error();
        return result;
    }
    Outcome<GameData> data = decodeGameData(bytes.value());
    if (!data) {
        result.error = data.error();
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.data = std::move(data.value());
    applyVersionFixups(result.data);
    return result;
}

std::string saveGameDataFile(const std::string& path, const GameData& data) {
    Outcome<std::vector<std::uint8_t>> bytes = encodeGameData(data);
    if (!bytes) {
        return bytes.error();
    }
    return writeFileAtomically(path, bytes.value());
}

}  // namespace persistence
