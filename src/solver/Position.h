// The search's compact position (80 bytes): tableau cards packed column after column, foundation heights, and
// stock and waste as the subset of the deal's talon still in play with the split between waste and stock.
#pragma once

#include <array>
#include <cstdint>

#include "solver/SolverCard.h"

namespace solver {

// The order in which a full turn of the talon draws its cards: the waste bottom to top, then the stock top to
// bottom. Drawing and turning over never change this order, and playing a card only removes one, so every later
// stock and waste is a subset of it plus a split point.
struct TalonOrder {
    std::array<CardId, 32> cards{};
    int size = 0;
};

struct Position {
    std::array<CardId, cardCount> cards{};
    std::array<std::uint8_t, columnCount> length{};
    // Face-down cards at the bottom of each column.
    std::array<std::uint8_t, columnCount> hidden{};
    std::array<std::uint8_t, suitCount> foundation{};
    // Bit i: card i of the talon order is still in the stock or the waste.
    std::uint32_t talon = 0;
    // How many of the remaining talon cards lie on the waste; the last of them is playable.
    std::uint8_t waste = 0;
    // Turn-overs left; -1 without limit.
    std::int8_t redeals = -1;

    int start(int column) const {
        int s = 0;
        for (int c = 0; c < column; ++c) s += length[c];
        return s;
    }
    CardId top(int column) const { return cards[start(column) + length[column] - 1]; }
    bool won() const {
        return foundation[0] == 13 && foundation[1] == 13 && foundation[2] == 13 && foundation[3] == 13;
    }
    // Whether `card` may go onto its foundation now.
    bool fitsFoundation(CardId card) const { return foundation[suitOf(card)] == rankOf(card) - 1; }
    // Whether the face-up cards of every column lie in runs of falling rank and alternating colour, as play
    // keeps them.
    bool faceUpRunsProper() const;
    // Moves the top `count` cards of column `from` onto column `to`, turning up a newly exposed face-down card.
    void moveRun(int from, int to, int count);
    // Takes the top card of column `from` away (to a foundation), turning up a newly exposed face-down card.
    void removeTop(int from);
    // Puts `card` face up on column `to`.
    void push(int to, CardId card);
};

}  // namespace solver
