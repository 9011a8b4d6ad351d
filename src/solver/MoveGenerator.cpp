#include "solver/MoveGenerator.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

// Priorities: what the search tries first. Cards to the foundations and moves that turn up a face-down card
// (the more lie in that column, the sooner) open the game; touches on the stock cost a little each.
constexpr int toFoundationFromTableau = 100;
constexpr int exposesHidden = 80;
constexpr int fromTalonToFoundation = 70;
constexpr int fromTalonToTableau = 50;
constexpr int emptiesColumn = 40;
constexpr int partOfRun = 10;
constexpr int backFromFoundation = 0;

Move makeMove(Move::Kind kind, CardId card, int from, int to, int count, int priority) {
    Move m;
    m.kind = kind;
    m.card = card;
    m.from = static_cast<std::uint8_t>(from);
    m.to = static_cast<std::uint8_t>(to);
    m.count = static_cast<std::uint8_t>(count);
    m.priority = static_cast<std::int16_t>(priority);
    return m;
}

}  // namespace

int MoveGenerator::remainingTalon(const Position& p, CardId* out) const {
    int n = 0;
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i)) out[n++] = talon_.cards[i];
    return n;
}

void MoveGenerator::generate(const Position& p, std::vector<Move>& out) const {
    const std::size_t first = out.size();
    addTableauMoves(p, out);
    addTalonMoves(p, out);
    addFoundationBackMoves(p, out);
    // A stable insertion sort: the lists are short, and a library stable sort would allocate every time.
    for (std::size_t i = first + 1; i < out.size(); ++i) {
        const Move m = out[i];
        std::size_t j = i;
        for (; j > first && out[j - 1].priority < m.priority; --j) out[j] = out[j - 1];
        out[j] = m;
    }
}

void MoveGenerator::addTableauMoves(const Position& p, std::vector<Move>& out) const {
    std::array<int, columnCount> starts{};
    for (int c = 1; c < columnCount; ++c) starts[c] = starts[c - 1] + p.length[c - 1];
    const int firstEmpty = static_cast<int>(std::find(p.length.begin(), p.length.end(), 0) - p.length.begin());
    for (int a = 0; a < columnCount; ++a) {
        const int len = p.length[a];
        if (len == 0) continue;
        const int hid = p.hidden[a];
        const CardId top = p.cards[starts[a] + len - 1];
        if (p.fitsFoundation(top)) {
            const int bonus = (len - 1 == hid && hid > 0) ? 20 + hid : 0;
            out.push_back(makeMove(Move::Kind::tableauToFoundation, top, a, foundationTarget(suitOf(top)), 1,
                                   toFoundationFromTableau + bonus));
        }
        for (int i = hid; i < len; ++i) {
            const CardId base = p.cards[starts[a] + i];
            if (i > hid && shiftsNeedAUse_ && fitsOn(base, p.cards[starts[a] + i - 1]) &&
                !uncoveredCardServes(p, p.cards[starts[a] + i - 1], base))
                continue;
            const int priority = (i == hid && hid > 0) ? exposesHidden + hid : (i == 0 ? emptiesColumn : partOfRun);
            for (int b = 0; b < columnCount; ++b) {
                if (b == a) continue;
                const bool fits = p.length[b] == 0 ? (b == firstEmpty && rankOf(base) == 13 && i > 0)
                                                   : fitsOn(base, p.cards[starts[b] + p.length[b] - 1]);
                if (fits) out.push_back(makeMove(Move::Kind::tableauToTableau, base, a, b, len - i, priority));
            }
        }
    }
}

void MoveGenerator::addTalonMoves(const Position& p, std::vector<Move>& out) const {
    std::array<CardId, 32> remaining{};
    std::array<int, 32> bit{};
    int n = 0;
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i)) {
            remaining[n] = talon_.cards[i];
            bit[n++] = i;
        }
    if (n == 0) return;
    std::array<bool, 33> reached{};
    const int firstEmpty = static_cast<int>(std::find(p.length.begin(), p.length.end(), 0) - p.length.begin());
    auto offer = [&](int k, int touches, int redeals) {
        if (reached[k]) return;
        reached[k] = true;
        const CardId c = remaining[k - 1];
        auto add = [&](Move m) {
            m.from = static_cast<std::uint8_t>(bit[k - 1]);
            m.touches = static_cast<std::uint8_t>(touches);
            m.redealsAfter = static_cast<std::int8_t>(redeals);
            m.priority = static_cast<std::int16_t>(m.priority - touches);
            out.push_back(m);
        };
        if (p.fitsFoundation(c))
            add(makeMove(Move::Kind::talonToFoundation, c, 0, foundationTarget(suitOf(c)), k, fromTalonToFoundation));
        if (talonPlaysNeedAUse_ && !somethingCanJoin(p, c)) return;
        for (int b = 0; b < columnCount; ++b) {
            const bool fits = p.length[b] == 0 ? (b == firstEmpty && rankOf(c) == 13) : fitsOn(c, p.top(b));
            if (fits) add(makeMove(Move::Kind::talonToTableau, c, 0, b, k, fromTalonToTableau));
        }
    };
    // This pass through the stock, then (when a turn-over is left) one whole pass after turning the waste over;
    // a later pass offers nothing new. A card also reached in this pass is better taken without the turn-over.
    int k = p.waste;
    int touches = 0;
    if (k > 0) offer(k, touches, p.redeals);
    while (k < n) {
        k = std::min(k + draw_, n);
        offer(k, ++touches, p.redeals);
    }
    if (p.redeals == 0) return;
    const int redealsAfter = p.redeals > 0 ? p.redeals - 1 : -1;
    ++touches;
    for (k = 0; k < n;) {
        k = std::min(k + draw_, n);
        offer(k, ++touches, redealsAfter);
    }
}

void MoveGenerator::addFoundationBackMoves(const Position& p, std::vector<Move>& out) const {
    if (!foundationMovesBack_) return;
    const int firstEmpty = static_cast<int>(std::find(p.length.begin(), p.length.end(), 0) - p.length.begin());
    for (int suit = 0; suit < suitCount; ++suit) {
        const int height = p.foundation[suit];
        if (height == 0) continue;
        const CardId c = cardOf(suit, height);
        if (!worthBringingBack(p, c)) continue;
        for (int b = 0; b < columnCount; ++b) {
            const bool fits = p.length[b] == 0 ? (b == firstEmpty && height == 13) : fitsOn(c, p.top(b));
            if (fits) out.push_back(makeMove(Move::Kind::foundationToTableau, c, suit, b, 1, backFromFoundation));
        }
    }
}

bool MoveGenerator::uncoveredCardServes(const Position& p, CardId uncovered, CardId base) const {
    return p.fitsFoundation(uncovered) || canJoin(p, twinOf(base), true);
}

bool MoveGenerator::canJoin(const Position& p, CardId c, bool reachableOnly) const {
    const int suit = suitOf(c);
    if (p.foundation[suit] >= rankOf(c)) return foundationMovesBack_;
    for (int i = 0; i < talon_.size; ++i)
        if (talon_.cards[i] == c) {
            if (!(p.talon & (1u << i))) break;
            return !reachableOnly || (reachableTalon(p) & (1u << i));
        }
    int s = 0;
    for (int col = 0; col < columnCount; ++col) {
        for (int i = p.hidden[col]; i < p.length[col]; ++i)
            if (p.cards[s + i] == c) return true;
        s += p.length[col];
    }
    return false;
}

bool MoveGenerator::somethingCanJoin(const Position& p, CardId holder) const {
    const int rank = rankOf(holder);
    if (rank == 1) return false;
    // The two cards one rank lower of the other colour.
    const int firstSuit = isRed(holder) ? 2 : 0;
    return canJoin(p, cardOf(firstSuit, rank - 1), false) || canJoin(p, cardOf(firstSuit + 1, rank - 1), false);
}

std::uint32_t MoveGenerator::reachableTalon(const Position& p) const {
    std::array<int, 32> bit{};
    int n = 0;
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i)) bit[n++] = i;
    std::uint32_t mask = 0;
    if (n == 0) return mask;
    if (p.waste > 0) mask |= 1u << bit[p.waste - 1];
    for (int k = p.waste; k < n;) {
        k = std::min(k + draw_, n);
        mask |= 1u << bit[k - 1];
    }
    if (p.redeals == 0) return mask;
    for (int k = 0; k < n;) {
        k = std::min(k + draw_, n);
        mask |= 1u << bit[k - 1];
    }
    return mask;
}

bool MoveGenerator::worthBringingBack(const Position& p, CardId c) const {
    if (somethingCanJoin(p, c)) return true;
    if (rankOf(c) == 1) return false;
    const CardId under = cardOf(suitOf(c), rankOf(c) - 1);
    for (int col = 0; col < columnCount; ++col)
        if (p.length[col] > 0 && fitsOn(under, p.top(col))) return true;
    return false;
}

int MoveGenerator::equivalentWaste(const Position& p) const {
    if (p.redeals >= 0) return p.waste;
    if (draw_ == 1) return 0;
    const int n = std::popcount(p.talon);
    return (p.waste % draw_ == 0 || p.waste == n) ? 0 : p.waste;
}

void MoveGenerator::apply(const Move& m, Position& p) const {
    switch (m.kind) {
    case Move::Kind::tableauToFoundation:
        p.removeTop(m.from);
        ++p.foundation[suitOf(m.card)];
        break;
    case Move::Kind::tableauToTableau: p.moveRun(m.from, m.to, m.count); break;
    case Move::Kind::talonToFoundation:
    case Move::Kind::talonToTableau:
        p.talon &= ~(1u << m.from);
        p.waste = static_cast<std::uint8_t>(m.count - 1);
        p.redeals = m.redealsAfter;
        if (m.kind == Move::Kind::talonToFoundation) ++p.foundation[suitOf(m.card)];
        else p.push(m.to, m.card);
        break;
    case Move::Kind::foundationToTableau:
        --p.foundation[m.from];
        p.push(m.to, m.card);
        break;
    }
}

bool MoveGenerator::safeFoundationMove(const Position& p, Move& m) const {
    const int lowest = *std::min_element(p.foundation.begin(), p.foundation.end());
    // Red cards need the black ones lower by one, and the other way round.
    const int lowestRed = std::min(p.foundation[0], p.foundation[1]);
    const int lowestBlack = std::min(p.foundation[2], p.foundation[3]);
    auto safe = [&](CardId c) {
        if (!p.fitsFoundation(c)) return false;
        if (rankOf(c) <= 2) return true;
        if (foundationMovesBack_) return rankOf(c) <= lowest + 1;
        return rankOf(c) <= (isRed(c) ? lowestBlack : lowestRed) + 1;
    };
    for (int a = 0; a < columnCount; ++a) {
        if (p.length[a] == 0) continue;
        const CardId top = p.top(a);
        if (safe(top)) {
            m = makeMove(Move::Kind::tableauToFoundation, top, a, foundationTarget(suitOf(top)), 1, 0);
            return true;
        }
    }
    if (draw_ != 1 || p.waste == 0) return false;
    std::array<CardId, 32> remaining{};
    remainingTalon(p, remaining.data());
    const CardId c = remaining[p.waste - 1];
    if (!safe(c)) return false;
    m = makeMove(Move::Kind::talonToFoundation, c, 0, foundationTarget(suitOf(c)), p.waste, 0);
    m.redealsAfter = p.redeals;
    // The waste's top card is the p.waste-th remaining one; find its place in the talon order.
    for (int i = 0, seen = 0; i < talon_.size; ++i)
        if ((p.talon & (1u << i)) && ++seen == p.waste) m.from = static_cast<std::uint8_t>(i);
    return true;
}

}  // namespace solver
