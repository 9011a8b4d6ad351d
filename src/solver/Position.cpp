/*
 * Edits the packed card array in place; column boundaries are only running sums of the lengths.
 * Each edit therefore works out its offsets first, shifts the cards, and changes the lengths last.
 */
#include "solver/Position.h"

#include <algorithm>
#include <cstring>

namespace solver {

namespace {

void turnUpExposed(Position& p, int column) {
    // Runs after the length has shrunk: hidden equal to length means the new top lies face down.
    // An empty column is skipped, as its count of 0 would wrap to 255.
    if (p.length[column] > 0 && p.hidden[column] == p.length[column]) --p.hidden[column];
}

}  // namespace

bool Position::faceUpRunsProper() const {
    int s = 0;
    for (int c = 0; c < columnCount; ++c) {
        for (int i = hidden[c] + 1; i < length[c]; ++i)
            if (!fitsOn(cards[s + i], cards[s + i - 1])) return false;
        s += length[c];
    }
    return true;
}

void Position::moveRun(int from, int to, int count) {
    const int fromEnd = start(from) + length[from];
    const int toEnd = start(to) + length[to];
    // The run and the cards between it and the target's end rotate past each other; everything else stays put.
    if (fromEnd <= toEnd) {
        // With lengths 3 and 2, moving one card from column 0 to 1 rotates indices 2 to 4, so the
        // card lands at 4.
        std::rotate(cards.begin() + fromEnd - count, cards.begin() + fromEnd, cards.begin() + toEnd);
    } else {
        std::rotate(cards.begin() + toEnd, cards.begin() + fromEnd - count, cards.begin() + fromEnd);
    }
    length[from] = static_cast<std::uint8_t>(length[from] - count);
    length[to] = static_cast<std::uint8_t>(length[to] + count);
    turnUpExposed(*this, from);
}

void Position::removeTop(int from) {
    const int end = start(from) + length[from];
    const int total = start(columnCount);
    std::memmove(cards.data() + end - 1, cards.data() + end, static_cast<std::size_t>(total - end));
    --length[from];
    turnUpExposed(*this, from);
}

void Position::push(int to, CardId card) {
    const int end = start(to) + length[to];
    const int total = start(columnCount);
    std::memmove(cards.data() + end + 1, cards.data() + end, static_cast<std::size_t>(total - end));
    cards[end] = card;
    ++length[to];
}

}  // namespace solver
