#include "persistence/GameDataFile.h"

#include "engine/AtomicFile.h"
#include "engine/FileRead.h"
#include "persistence/GameDataFormat.h"

namespace persistence {

engine::Outcome<std::optional<GameData>> loadGameDataFile(const std::string& path) {
    using Result = engine::Outcome<std::optional<GameData>>;
    if (!engine::pathExists(path)) {
        return std::optional<GameData>();
    }
    engine::Outcome<std::vector<std::uint8_t>> bytes = engine::readRegularFile(path, kMaxGameDataFileBytes);
    if (!bytes) {
        return Result::failure(bytes.error());
    }
    engine::Outcome<GameData> data = decodeGameData(bytes.value());
    if (!data) {
        return Result::failure(data.error());
    }
    applyVersionFixups(data.value());
    return std::optional<GameData>(std::move(data.value()));
}

engine::Outcome<> saveGameDataFile(const std::string& path, const GameData& data) {
    engine::Outcome<std::vector<std::uint8_t>> bytes = encodeGameData(data);
    if (!bytes) {
        return engine::Outcome<>::failure(bytes.error());
    }
    return engine::writeFileAtomically(path, bytes.value());
}

}  // namespace persistence
