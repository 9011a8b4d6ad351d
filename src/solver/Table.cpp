/*
 * Checks a table before a search: draw and redeals first, then the cards are ticked off pile by
 * pile until all 52 are accounted for. The first rule broken decides the message.
 */
#include "solver/Table.h"

namespace solver {

namespace {

// Marks `card` as seen; false when it was seen before or is no card.
bool markSeen(std::array<bool, cardCount>& seen, int card) {
    if (card < 0 || card >= cardCount || seen[card]) return false;
    seen[card] = true;
    return true;
}

}  // namespace

std::string Table::problem() const {
    if (draw != 1 && draw != 3) return "the draw must be 1 or 3 cards";
    if (redeals < -1) return "the number of turn-overs left must be -1 (no limit) or more";
    std::array<bool, cardCount> seen{};
    for (int suit = 0; suit < suitCount; ++suit) {
        // Must come before the marking: rank 14 of suit 0 would come out as card 13, the ace of
        // suit 1.
        if (foundations[suit] < 0 || foundations[suit] > 13) return "a foundation holds 0 to 13 cards";
        for (int rank = 1; rank <= foundations[suit]; ++rank) markSeen(seen, cardOf(suit, rank));
    }
    for (const auto& column : columns) {
        bool faceUpSeen = false;
        for (const TableCard& c : column) {
            if (!markSeen(seen, c.card)) return "a card appears twice or is no card";
            if (faceUpSeen && !c.faceUp) return "a face-down card lies on a face-up card";
            faceUpSeen = faceUpSeen || c.faceUp;
        }
        if (!column.empty() && !column.back().faceUp) return "a tableau pile shows a face-down top card";
    }
    for (const auto* pile : {&stock, &waste})
        for (CardId c : *pile)
            if (!markSeen(seen, c)) return "a card appears twice or is no card";
    // Duplicates were refused above, so a gap here means fewer than 52 cards.
    for (bool s : seen)
        if (!s) return "a card is missing";
    // TalonOrder has room for 32 cards, and Position keeps one bit of a 32-bit word for each.
    if (stock.size() + waste.size() > 32) return "stock and waste hold more than 32 cards";
    return {};
}

}  // namespace solver
