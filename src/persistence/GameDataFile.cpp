/*
 * Moves a saved game between disk and memory, refusing a file that cannot be resumed. Loading
 * reads the bytes, decodes them, applies the version fix-ups and then checks the result; the first
 * step that fails ends the chain and passes its reason on. Salvaging takes a shorter path that
 * needs just the root record.
 */
#include "persistence/GameDataFile.h"

#include "engine/AtomicFile.h"
#include "engine/FileRead.h"
#include "persistence/GameDataChecks.h"
#include "persistence/GameDataFormat.h"

namespace persistence {

engine::Outcome<GameData> readGameData(std::span<const std::uint8_t> bytes) {
    engine::Outcome<GameData> data = decodeGameData(bytes);
    if (!data) {
        return data;
    }
    applyVersionFixups(data.value());
    // The checks come after the fix-ups, so they judge the values as the game would use them, not
    // as an older file stored them.
    if (engine::Outcome<> checked = checkGameData(data.value()); !checked) {
        return engine::Outcome<GameData>::failure(checked.error());
    }
    return data;
}

SalvagedGameData salvageGameData(std::span<const std::uint8_t> bytes) {
    SalvagedGameData salvaged;
    engine::Outcome<GameData> record = decodeGameDataRecord(bytes);
    if (!record) {
        return salvaged;
    }
    applyVersionFixups(record.value());
    salvaged.values = std::move(record.value());
    salvaged.statistics = static_cast<bool>(checkStatistics(salvaged.values));
    salvaged.settings = true;
    salvaged.selections = true;
    return salvaged;
}

engine::Outcome<std::optional<GameData>> loadGameDataFile(const std::string& path) {
    using Result = engine::Outcome<std::optional<GameData>>;
    // Tested before reading, so that a missing file is a success holding an empty optional and not
    // a read error.
    if (!engine::pathExists(path)) {
        return std::optional<GameData>();
    }
    engine::Outcome<std::vector<std::uint8_t>> bytes = engine::readRegularFile(path, kMaxGameDataFileBytes);
    if (!bytes) {
        return Result::failure(bytes.error());
    }
    engine::Outcome<GameData> data = readGameData(bytes.value());
    if (!data) {
        return Result::failure(data.error());
    }
    return std::optional<GameData>(std::move(data.value()));
}

engine::Outcome<> saveGameDataFile(const std::string& path, const GameData& data) {
    // Encoding finishes before the path is touched, so a failure here leaves an existing save as
    // it was.
    engine::Outcome<std::vector<std::uint8_t>> bytes = encodeGameData(data);
    if (!bytes) {
        return engine::Outcome<>::failure(bytes.error());
    }
    return engine::writeFileAtomically(path, bytes.value());
}

}  // namespace persistence
