#include "solver/Blockage.h"

#include <bit>

namespace solver {

namespace {

// Sets of cards as bits: bit suit * 13 + rank - 1, as the card's id.
using Cards = std::uint64_t;

constexpr Cards bit(CardId c) { return Cards{1} << c; }
constexpr Cards ranks = 0x1FFF;
constexpr Cards kings = bit(cardOf(0, 13)) | bit(cardOf(1, 13)) | bit(cardOf(2, 13)) | bit(cardOf(3, 13));

// The cards that could be put on a card of `holders`: one rank lower and of the other colour (no king).
Cards heldBy(Cards holders) {
    const Cards red = ((holders | holders >> 13) & ranks) >> 1;
    const Cards black = ((holders >> 26 | holders >> 39) & ranks) >> 1;
    return black | black << 13 | red << 26 | red << 39;
}

// The cards one above each suit's top card in `home` (aces of empty foundations), which may go there next.
Cards nextHome(Cards home) {
    Cards next = 0;
    for (int s = 0; s < suitCount; ++s) {
        const Cards h = (home >> (13 * s)) & ranks;
        next |= ((h + 1) & ~h & ranks) << (13 * s);
    }
    return next;
}

// Each suit's cards that reach their foundation: those from the ace up, without a gap, that `had` holds.
Cards homeRun(Cards had) {
    Cards home = 0;
    for (int s = 0; s < suitCount; ++s) {
        const Cards h = (had >> (13 * s)) & ranks;
        home |= (((h + 1) & ~h) - 1) << (13 * s);
    }
    return home;
}

// What could ever happen to each card when nothing has to wait for anything else to happen first, worked out by
// spreading what is possible until nothing more is.
class Relaxation {
public:
    Relaxation(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack);
    bool everyCardGoesHome();

private:
    // The cards that could be put on a column: onto a card that could lie free there, a king into a column that
    // could be emptied.
    Cards puttable() const;
    // The tableau kings for which only their own column could be emptied.
    Cards kingsWithoutAColumn() const;
    // The talon cards that could come to the top of the waste.
    Cards atHand() const;
    void spreadInColumns(Cards put);
    // How much is known to be possible: grows with every step that finds more.
    int known() const {
        return std::popcount(free_) + std::popcount(leaves_) + std::popcount(placed_) + std::popcount(home_) +
               std::popcount(emptied_);
    }

    const Position& p_;
    bool foundationMovesBack_;
    std::array<int, columnCount> begin_{};
    // The lowest index of each column from which every card above could leave (the length while the top card
    // cannot); columns that could be emptied have bits in `emptied_`.
    std::array<int, columnCount> clearFrom_{};
    unsigned emptied_ = 0;
    std::array<std::uint8_t, cardCount> columnOf_{};
    Cards tableau_ = 0, faceUp_ = 0;
    // The talon cards in talon order, and those the touches on the stock bring to the top of the waste.
    std::array<CardId, 32> talon_{};
    int talonSize_ = 0;
    std::uint32_t reachable_ = 0;
    // free_: cards that could lie on top of their column; leaves_: tableau cards that could leave their place;
    // placed_: talon or foundation cards that could be put on a column; home_: cards that could reach their
    // foundation.
    Cards free_ = 0, leaves_ = 0, placed_ = 0, home_ = 0;
};

Relaxation::Relaxation(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack)
    : p_(p), foundationMovesBack_(foundationMovesBack) {
    for (int s = 0; s < suitCount; ++s) home_ |= ((Cards{1} << p.foundation[s]) - 1) << (13 * s);
    // Only the cards still in play, so that the next card in the talon order is the next bit.
    for (int i = 0; i < talon.size; ++i) {
        if (!((p.talon >> i) & 1u)) continue;
        if ((reachable >> i) & 1u) reachable_ |= 1u << talonSize_;
        talon_[talonSize_++] = talon.cards[i];
    }
    for (int c = 0, s = 0; c < columnCount; s += p.length[c++]) {
        begin_[c] = s;
        clearFrom_[c] = p.length[c];
        if (p.length[c] == 0) emptied_ |= 1u << c;
        for (int i = 0; i < p.length[c]; ++i) {
            const CardId card = p.cards[s + i];
            tableau_ |= bit(card);
            if (i >= p.hidden[c]) faceUp_ |= bit(card);
            columnOf_[card] = static_cast<std::uint8_t>(c);
        }
        if (p.length[c] > 0) free_ |= bit(p.cards[s + p.length[c] - 1]);
    }
}

Cards Relaxation::puttable() const { return heldBy(free_ | leaves_ | placed_) | (emptied_ ? kings : 0); }

Cards Relaxation::kingsWithoutAColumn() const {
    Cards stuck = 0;
    for (int s = 0; s < suitCount; ++s) {
        const CardId king = cardOf(s, 13);
        if ((tableau_ & bit(king)) && !(emptied_ & ~(1u << columnOf_[king]))) stuck |= bit(king);
    }
    return stuck;
}

// A talon card before it in the talon order taken away moves a card to another place in the passes through the
// stock, and the one after it taken away from on top of it uncovers it.
Cards Relaxation::atHand() const {
    std::uint32_t leaving = 0;
    for (int i = 0; i < talonSize_; ++i)
        if ((placed_ | home_) & bit(talon_[i])) leaving |= 1u << i;
    const std::uint32_t afterFirst = leaving ? ~((leaving & (~leaving + 1)) * 2 - 1) : 0;
    const std::uint32_t hand = reachable_ | afterFirst | leaving >> 1;
    Cards cards = 0;
    for (int i = 0; i < talonSize_; ++i)
        if ((hand >> i) & 1u) cards |= bit(talon_[i]);
    return cards;
}

// A card leaves its place to its foundation once it lies free and the card below it is home, onto a card it could
// be put on once it is face up or free (with every card on it), or riding on the card beneath it.
void Relaxation::spreadInColumns(Cards put) {
    const Cards onward = put & ~kingsWithoutAColumn();
    leaves_ |= tableau_ & ((free_ & (home_ | nextHome(home_))) | ((faceUp_ | free_) & onward));
    for (int c = 0; c < columnCount; ++c) {
        const CardId* cards = p_.cards.data() + begin_[c];
        for (int i = p_.hidden[c] + 1; i < p_.length[c]; ++i)
            if (leaves_ & bit(cards[i - 1])) leaves_ |= bit(cards[i]);
        while (clearFrom_[c] > 0 && (leaves_ & bit(cards[clearFrom_[c] - 1]))) {
            if (--clearFrom_[c] > 0) free_ |= bit(cards[clearFrom_[c] - 1]);
        }
        if (clearFrom_[c] == 0) emptied_ |= 1u << c;
    }
}

bool Relaxation::everyCardGoesHome() {
    for (int before = -1; before != known();) {
        before = known();
        const Cards put = puttable();
        spreadInColumns(put);
        const Cards hand = atHand();
        placed_ |= (hand | (foundationMovesBack_ ? home_ : 0)) & put;
        home_ = homeRun(home_ | hand | free_ | leaves_);
    }
    return home_ == (Cards{1} << cardCount) - 1;
}

}  // namespace

bool blocked(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack) {
    return !Relaxation(p, talon, reachable, foundationMovesBack).everyCardGoesHome();
}

}  // namespace solver
