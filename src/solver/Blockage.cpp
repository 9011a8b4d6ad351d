#include "solver/Blockage.h"

namespace solver {

namespace {

// What could ever happen to each card when nothing has to wait for anything else to happen first, worked out by
// spreading what is possible until nothing more is.
class Relaxation {
public:
    Relaxation(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack);
    bool everyCardGoesHome();

private:
    static constexpr std::uint8_t noCard = 0xFF;
    // Whether a card could ever lie free on a column for another to be put on it.
    bool available(CardId holder) const { return free_[holder] || leaves_[holder] || placed_[holder]; }
    // Whether a card could ever be put on a column: onto a card it fits on, a king into a column that could be
    // emptied (other than `column`, the one it lies in).
    bool canBePut(CardId c, int column) const;
    bool canLeave(int column, int index) const;
    bool spreadInColumns();
    bool spreadPlaced();
    bool spreadTalon();
    // Whether talon card `c` could ever come to the top of the waste. Until a talon card leaves the talon, the
    // touches on the stock bring up the same cards again and again. A card taken away before `c` in the talon
    // order moves it to another place in the passes through the stock, and one taken away from on top of it
    // uncovers it.
    bool atHand(CardId c) const {
        if (!inTalon_[c]) return false;
        if (reachable_[c] || talonIndex_[c] > firstLeaving_) return true;
        const CardId next = nextInTalon_[c];
        return next != noCard && (placed_[next] || home_[next]);
    }
    bool spreadHome();

    const Position& p_;
    bool foundationMovesBack_;
    std::array<int, columnCount> begin_{};
    // The lowest index of each column from which every card above could leave (the length while the top card
    // cannot).
    std::array<int, columnCount> clearFrom_{};
    // The face-up card directly beneath each tableau card, or noCard: moving a face-up card takes every card on
    // it along.
    std::array<std::uint8_t, cardCount> carrier_{};
    std::array<bool, cardCount> faceUp_{};
    // placed_: a talon card, or a foundation card that may come back, could be put on a column.
    std::array<bool, cardCount> inTalon_{}, reachable_{}, home_{}, free_{}, leaves_{}, placed_{};
    // Each talon card's place in the talon order and the talon card after it (or noCard).
    std::array<std::uint8_t, cardCount> talonIndex_{}, nextInTalon_{};
    // The place in the talon order of the first talon card that could leave the talon (past the end while none).
    int firstLeaving_ = 32;
};

Relaxation::Relaxation(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack)
    : p_(p), foundationMovesBack_(foundationMovesBack) {
    for (int s = 0; s < suitCount; ++s)
        for (int r = 1; r <= p.foundation[s]; ++r) home_[cardOf(s, r)] = true;
    CardId last = noCard;
    for (int i = talon.size - 1; i >= 0; --i) {
        const CardId c = talon.cards[i];
        if (!((p.talon >> i) & 1u)) continue;
        inTalon_[c] = true;
        reachable_[c] = (reachable >> i) & 1u;
        talonIndex_[c] = static_cast<std::uint8_t>(i);
        nextInTalon_[c] = last;
        last = c;
    }
    for (int c = 0, s = 0; c < columnCount; s += p.length[c++]) {
        begin_[c] = s;
        clearFrom_[c] = p.length[c];
        for (int i = 0; i < p.length[c]; ++i) {
            const CardId card = p.cards[s + i];
            faceUp_[card] = i >= p.hidden[c];
            carrier_[card] = i > p.hidden[c] ? p.cards[s + i - 1] : noCard;
        }
    }
}

// A card leaves its place riding on the card it lies on, to its foundation once it lies free, or onto a card it
// fits on (a king into a column that could be emptied) with every card on it, once it is face up.
bool Relaxation::canLeave(int column, int index) const {
    const CardId x = p_.cards[begin_[column] + index];
    if (carrier_[x] != noCard && leaves_[carrier_[x]]) return true;
    if (free_[x] && (rankOf(x) == 1 || home_[x - 1])) return true;
    return (faceUp_[x] || free_[x]) && canBePut(x, column);
}

bool Relaxation::canBePut(CardId c, int column) const {
    if (rankOf(c) != 13) return available(cardHolders.first[c]) || available(cardHolders.second[c]);
    for (int e = 0; e < columnCount; ++e)
        if (e != column && clearFrom_[e] == 0) return true;
    return false;
}

bool Relaxation::spreadPlaced() {
    bool changed = false;
    for (int c = 0; c < cardCount; ++c) {
        const CardId card = static_cast<CardId>(c);
        const bool off = atHand(card) || (foundationMovesBack_ && home_[card]);
        if (!placed_[card] && off && canBePut(card, -1)) placed_[card] = changed = true;
    }
    return changed;
}

bool Relaxation::spreadInColumns() {
    bool changed = false;
    for (int c = 0; c < columnCount; ++c) {
        while (clearFrom_[c] > 0 && leaves_[p_.cards[begin_[c] + clearFrom_[c] - 1]]) {
            --clearFrom_[c];
            changed = true;
        }
        for (int i = 0; i < p_.length[c]; ++i) {
            const CardId x = p_.cards[begin_[c] + i];
            if (!free_[x] && clearFrom_[c] <= i + 1) free_[x] = changed = true;
            if (!leaves_[x] && canLeave(c, i)) leaves_[x] = changed = true;
        }
    }
    return changed;
}

bool Relaxation::spreadTalon() {
    const int before = firstLeaving_;
    for (int c = 0; c < cardCount; ++c)
        if (inTalon_[c] && (placed_[c] || home_[c]) && talonIndex_[c] < firstLeaving_) firstLeaving_ = talonIndex_[c];
    return firstLeaving_ != before;
}

bool Relaxation::spreadHome() {
    bool changed = false;
    for (int s = 0; s < suitCount; ++s)
        for (int r = p_.foundation[s] + 1; r <= 13; ++r) {
            const CardId x = cardOf(s, r);
            if (home_[x]) continue;
            // Reached only when the card below is home.
            if (!atHand(x) && !free_[x] && !leaves_[x]) break;
            home_[x] = changed = true;
        }
    return changed;
}

bool Relaxation::everyCardGoesHome() {
    for (bool changed = true; changed;) {
        changed = spreadInColumns();
        changed = spreadPlaced() || changed;
        changed = spreadTalon() || changed;
        changed = spreadHome() || changed;
    }
    for (int s = 0; s < suitCount; ++s)
        if (!home_[cardOf(s, 13)]) return false;
    return true;
}

}  // namespace

bool blocked(const Position& p, const TalonOrder& talon, std::uint32_t reachable, bool foundationMovesBack) {
    return !Relaxation(p, talon, reachable, foundationMovesBack).everyCardGoesHome();
}

}  // namespace solver
