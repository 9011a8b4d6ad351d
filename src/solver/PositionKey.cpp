/*
 * Hashes a position in two layers: each column folds its cards' table values together by XOR, then
 * the column keys are summed and scrambled with the talon state. XOR undoes itself, so update()
 * can correct the previous position's keys instead of hashing every column again.
 */
#include "solver/PositionKey.h"

#include <algorithm>

namespace solver {

namespace {

constexpr std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t mix(std::uint64_t v) {
    std::uint64_t s = v;
    return splitmix(s);
}

// One value per place in a column, card and face.
struct ZobristValues {
    std::array<std::uint64_t, cardCount * cardCount * 2> values{};
    constexpr ZobristValues() {
        std::uint64_t state = 0x5EED5011u;
        for (auto& v : values) v = splitmix(state);
    }
    constexpr std::uint64_t at(int place, CardId card, bool faceUp) const {
        // Place 51, card 51, face up gives (51 * 52 + 51) * 2 + 1 = 5407, the last of 5408 values.
        return values[(place * cardCount + card) * 2 + (faceUp ? 1 : 0)];
    }
};

constexpr ZobristValues zobrist{};

std::uint64_t columnKey(const Position& p, int column, int start) {
    std::uint64_t key = 0;
    for (int i = 0; i < p.length[column]; ++i) key ^= zobrist.at(i, p.cards[start + i], i >= p.hidden[column]);
    return key;
}

}  // namespace

void ColumnKeys::compute(const Position& p) {
    for (int c = 0, s = 0; c < columnCount; s += p.length[c++]) values[c] = columnKey(p, c, s);
}

void ColumnKeys::update(const Position& before, const Position& p) {
    for (int c = 0, s = 0, t = 0; c < columnCount; s += before.length[c], t += p.length[c], ++c) {
        const int was = before.length[c], now = p.length[c];
        if (was == now && before.hidden[c] == p.hidden[c]) continue;
        const int common = std::min(was, now);
        std::uint64_t key = values[c];
        for (int i = common; i < was; ++i) key ^= zobrist.at(i, before.cards[s + i], i >= before.hidden[c]);
        for (int i = common; i < now; ++i) key ^= zobrist.at(i, p.cards[t + i], i >= p.hidden[c]);
        // Cards turned up swap their face-down value for the face-up one. If a column of 5 with 4
        // hidden loses its top, the first loop drops place 4 and this one flips place 3.
        for (int i = p.hidden[c]; i < std::min<int>(before.hidden[c], common); ++i)
            key ^= zobrist.at(i, p.cards[t + i], false) ^ zobrist.at(i, p.cards[t + i], true);
        values[c] = key;
    }
}

std::uint64_t positionKey(const Position& p, const ColumnKeys& columns, int waste) {
    std::uint64_t tableau = 0;
    for (std::uint64_t column : columns.values) tableau += column;
    // Foundations stay out of the key, since cards in neither tableau nor talon lie there. The
    // cast turns -1 redeals into 255, keeping its sign bits out of the fields above.
    const std::uint64_t talon = (static_cast<std::uint64_t>(p.talon) << 16) | (static_cast<std::uint64_t>(waste) << 8) |
                                static_cast<std::uint8_t>(p.redeals);
    return mix(tableau ^ mix(talon));
}

}  // namespace solver
