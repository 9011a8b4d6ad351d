// A card as the solver sees it: one byte, suit * 13 + rank - 1, so 0 is the ace of diamonds and 51 the king of clubs.
#pragma once

#include <array>
#include <cstdint>

namespace solver {

using CardId = std::uint8_t;

constexpr int cardCount = 52;
constexpr int columnCount = 7;
constexpr int suitCount = 4;

constexpr int rankOf(CardId c) { return c % 13 + 1; }
constexpr int suitOf(CardId c) { return c / 13; }
// Diamonds and hearts, suits 0 and 1, are red.
constexpr bool isRed(CardId c) { return c < 26; }
constexpr CardId cardOf(int suit, int rank) { return static_cast<CardId>(suit * 13 + rank - 1); }
// The other card of the same rank and colour.
constexpr CardId twinOf(CardId c) { return cardOf(suitOf(c) ^ 1, rankOf(c)); }
// Whether `moving` may lie on `target` in a tableau column: one rank lower and of the other colour.
constexpr bool fitsOn(CardId moving, CardId target) {
    return rankOf(target) == rankOf(moving) + 1 && isRed(target) != isRed(moving);
}

// The two cards each card but a king fits on, looked up rather than worked out where the search asks often.
struct CardHolders {
    std::array<CardId, cardCount> first{}, second{};
    constexpr CardHolders() {
        for (int c = 0; c < cardCount; ++c) {
            const CardId card = static_cast<CardId>(c);
            if (rankOf(card) == 13) continue;
            const int firstSuit = isRed(card) ? 2 : 0;
            first[c] = cardOf(firstSuit, rankOf(card) + 1);
            second[c] = cardOf(firstSuit + 1, rankOf(card) + 1);
        }
    }
};
inline constexpr CardHolders cardHolders{};

}  // namespace solver
