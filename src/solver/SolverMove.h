// One move of the search: a card or run onto a pile, where a move from the talon first touches the stock as often
// as it takes to bring its card to the top of the waste.
#pragma once

#include <cstdint>

#include "solver/SolverCard.h"

namespace solver {

// Where a card goes: tableau columns 0 to 6, then the foundations by suit.
constexpr int foundationTarget(int suit) { return columnCount + suit; }
constexpr bool isFoundationTarget(int target) { return target >= columnCount; }

struct Move {
    enum class Kind : std::uint8_t {
        tableauToFoundation,
        tableauToTableau,
        talonToFoundation,
        talonToTableau,
        foundationToTableau
    };
    Kind kind = Kind::tableauToFoundation;
    CardId card = 0;
    // The source column (tableau moves) or suit (foundation moves).
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    // Cards carried (tableau to tableau) or the waste size at which the card is on top (talon moves).
    std::uint8_t count = 0;
    // Touches on the stock before the card is played, and the turn-overs left after them.
    std::uint8_t touches = 0;
    std::int8_t redealsAfter = -1;
    // Higher first.
    std::int16_t priority = 0;
};

// One action on the game's table: a touch on the stock (a draw, or a turn-over when the stock is empty), or
// the card `card` picked up (with the cards above it) and put on `to`.
struct Step {
    bool stock = false;
    CardId card = 0;
    std::uint8_t to = 0;
    bool operator==(const Step&) const = default;
};

}  // namespace solver
