// Saving and loading a game with 1,000 undo records: encode and decode time (median of many runs, µs), the file
// written with its flush to disk, and the size of our file against the standard formatter's file of the same game
// (tests/data/nrbf/history1000.dat, or the path given as the first argument). Targets: each under 1 ms, ratio <= 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/AtomicFile.h"
#include "persistence/GameDataFormat.h"

using namespace persistence;
using Clock = std::chrono::steady_clock;

namespace {

// The game the standard file holds, or one like it when the file is missing.
GameData longHistory() {
    GameData g;
    // Cards 0 to 23 fill the deck pile. The other 28 go round the seven table piles by i % 7, so
    // each pile gets four.
    for (int i = 0; i < 52; ++i) {
        SerializableCard card;
        card.destinationPosition = Vector3Serializer{1.25f * static_cast<float>(i % 7), -0.25f, -0.01f};
        card.previousPosition = card.destinationPosition;
        // Counts through the 52 cards suit by suit: suit runs 0 to 3 and rang 1 to 13, so card 30
        // has suit 2 and rang 5.
        card.suit = i / 13;
        card.rang = i % 13 + 1;
        (i < 24 ? g.deckPile : g.tablePile[static_cast<std::size_t>(i % 7)]).items.push_back(card);
    }
    for (int i = 0; i < 1000; ++i) {
        // The four kinds of record take turns, 250 of each, so the encoder keeps switching between
        // the move types. In case 2, i % 8 is either 2 or 6, which sets the last flag on every
        // other record of that kind.
        switch (i % 4) {
        case 0: g.moveList.items.emplace_back(std::in_place_type<SavedMoveDeck>, SavedMoveBase{}, 3, i % 3); break;
        case 1:
            g.moveList.items.emplace_back(std::in_place_type<SavedMoveFromTo>, SavedMoveBase{5, 0, false, false},
                                          "PileWaste", "PileTable4", 1, 2, false);
            break;
        case 2:
            g.moveList.items.emplace_back(std::in_place_type<SavedMoveFromTo>, SavedMoveBase{15, 0, false, false},
                                          "PileTable4", "PileHeart", 1, 1, i % 8 == 2);
            break;
        default: g.moveList.items.emplace_back(std::in_place_type<SavedMoveTurnDeck>, SavedMoveBase{}, 3, 3); break;
        }
    }
    g.gameCode = std::string(104, '1');
    g.currentVersion = kGameDataVersion;
    return g;
}

// Times each call of work on its own and returns the middle time. Needs runs of at least 1, since
// the result is read at index runs / 2.
template <typename Work>
double medianMicroseconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // Puts just the middle element in its sorted place, which is all the median needs. With 501
    // runs that is index 250, with 250 times on either side.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path standard = argc > 1 ? std::filesystem::path(argv[1])
                                              : std::filesystem::path(__FILE__).parent_path() /
                                                    "../tests/data/nrbf/history1000.dat";
    std::ifstream in(standard, std::ios::binary);
    // A file that cannot be opened yields no bytes, so an empty vector stands for a missing file
    // from here on.
    std::vector<std::uint8_t> theirs{std::istreambuf_iterator<char>(in), {}};
    GameData game = longHistory();
    // The standard file's own game replaces the built one, so that both sizes compared at the end
    // are of the same game. A file that is present but does not decode ends the run with 1.
    if (!theirs.empty()) {
        engine::Outcome<GameData> decoded = decodeGameData(theirs);
        if (!decoded) {
            std::fprintf(stderr, "cannot read %s: %s\n", standard.c_str(), decoded.error().c_str());
            return 1;
        }
        game = decoded.value();
    }
    // Encoded once before timing, and again by each save run; the load runs, the file write and
    // the size all use these bytes.
    std::vector<std::uint8_t> ours = encodeGameData(game).value();
    const int runs = 501;
    double save = medianMicroseconds(runs, [&] { ours = encodeGameData(game).value(); });
    double load = medianMicroseconds(runs, [&] { (void)decodeGameData(ours).value(); });
    std::filesystem::path file = std::filesystem::temp_directory_path() / "nrbf_bench_gameData.dat";
    // The time depends on the disk that holds the temporary directory.
    double write = medianMicroseconds(21, [&] { (void)engine::writeFileAtomically(file.string(), ours); });
    std::filesystem::remove(file);

    std::printf("game: %zu undo records, %zu cards\n", game.moveList.items.size(), cardCount(game));
    std::printf("save (encode), median of %d: %.1f us (target < 1000)\n", runs, save);
    std::printf("load (decode), median of %d: %.1f us (target < 1000)\n", runs, load);
    std::printf("file write with flush to disk, median of 21: %.1f us\n", write);
    // Without the standard file there is no size to divide by, so no ratio is printed.
    if (theirs.empty()) {
        std::printf("size: %zu bytes; no standard file at %s to compare with\n", ours.size(), standard.c_str());
    } else {
        std::printf("size: ours %zu bytes, standard writer %zu bytes, ratio %.3f (target <= 1.0)\n", ours.size(),
                    theirs.size(), static_cast<double>(ours.size()) / static_cast<double>(theirs.size()));
    }
    return 0;
}
