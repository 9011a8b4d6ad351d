// Feeds arbitrary bytes to the saved-game reader. Besides crashes, leaks and undefined behaviour it checks two
// properties: whatever the reader accepts, the writer writes and the reader reads again to the same bytes; and a
// decoded saved game survives encoding and decoding unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <span>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    checkStreamRoundTrip(input);
    checkGameRoundTrip(input);
    return 0;
}
