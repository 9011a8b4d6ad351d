// Feeds arbitrary bytes to the saved game's whole load path: the stream reader, the decoder, the checks that decide
// whether the table can resume it, and the salvage of a refused file. Besides crashes, leaks and undefined
// behaviour it checks these properties: whatever the reader accepts, the writer writes and the reader reads again
// to the same bytes; a decoded saved game survives encoding and decoding unchanged; a game the checks accept is
// one whole deck with every number in range; a file refused is never half-accepted (the salvage gives back only
// what a new game would hold, or statistics that pass their checks).
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>

#include "persistence/GameDataChecks.h"
#include "persistence/GameDataFile.h"
#include "persistence/GameDataFormat.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

namespace {

[[noreturn]] void broken(const char* property, const std::string& detail) {
    std::fprintf(stderr, "property broken: %s: %s\n", property, detail.c_str());
    std::abort();
}

void checkStreamRoundTrip(std::span<const std::uint8_t> input) {
    using namespace persistence::nrbf;
    engine::Outcome<Graph> graph = readNrbf(input);
    if (!graph) {
        return;
    }
    engine::Outcome<std::vector<std::uint8_t>> first = writeNrbf(graph.value());
    if (!first) {
        broken("an accepted graph is written", first.error());
    }
    engine::Outcome<Graph> again = readNrbf(first.value());
    if (!again) {
        broken("written bytes read again", again.error());
    }
    engine::Outcome<std::vector<std::uint8_t>> second = writeNrbf(again.value());
    if (!second || second.value() != first.value()) {
        broken("writing is stable", "second write differs");
    }
}

// Compared as bytes, so that a NaN read from the file still equals itself.
void checkGameRoundTrip(std::span<const std::uint8_t> input) {
    engine::Outcome<persistence::GameData> data = persistence::decodeGameData(input);
    if (!data) {
        return;
    }
    engine::Outcome<std::vector<std::uint8_t>> bytes = persistence::encodeGameData(data.value());
    if (!bytes) {
        broken("a decoded game is encoded", bytes.error());
    }
    engine::Outcome<persistence::GameData> back = persistence::decodeGameData(bytes.value());
    if (!back) {
        broken("an encoded game decodes", back.error());
    }
    engine::Outcome<std::vector<std::uint8_t>> again = persistence::encodeGameData(back.value());
    if (!again || again.value() != bytes.value()) {
        broken("a game survives encoding", "second encoding differs");
    }
}

void checkLoadPath(std::span<const std::uint8_t> input) {
    engine::Outcome<persistence::GameData> game = persistence::readGameData(input);
    if (game) {
        if (persistence::cardCount(game.value()) != 52) {
            broken("a resumable game has 52 cards", std::to_string(persistence::cardCount(game.value())));
        }
        if (!persistence::checkStatistics(game.value())) {
            broken("a resumable game has statistics in range", persistence::checkStatistics(game.value()).error());
        }
        return;
    }
    persistence::SalvagedGameData salvaged = persistence::salvageGameData(input);
    if (salvaged.statistics && !persistence::checkStatistics(salvaged.values)) {
        broken("salvaged statistics are in range", persistence::checkStatistics(salvaged.values).error());
    }
    if (persistence::cardCount(salvaged.values) != 0 || !salvaged.values.moveList.items.empty()) {
        broken("a salvage gives back no cards and no undo records", "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    checkStreamRoundTrip(input);
    checkGameRoundTrip(input);
    checkLoadPath(input);
    return 0;
}
