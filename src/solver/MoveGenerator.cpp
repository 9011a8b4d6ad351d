/*
 * Lists the moves open in a position, plays a chosen one, and picks out foundation moves that need
 * no search. For a listing, two scans note which card ends each column and where the cards lie;
 * the tableau, talon and foundation passes read both, append to one list, and the new part is
 * sorted by priority. Touches on the stock are not moves of their own: a talon move carries their
 * number and the turn-overs left, and playing it sets the waste and turn-overs from the move. The
 * code that builds a move and the code that plays it must therefore change together.
 */
#include "solver/MoveGenerator.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

// Priorities: what the search tries first. Cards to the foundations and moves that turn up a face-down card
// (the more lie in that column, the sooner) open the game; touches on the stock cost a little each.
constexpr int toFoundationFromTableau = 100;
// The number of face-down cards is added: a run moved off three of them gets 83, while a lone
// face-up card sent to its foundation from above three gets 100 + 20 + 3 = 123.
constexpr int exposesHidden = 80;
constexpr int fromTalonToFoundation = 70;
// Touches are subtracted from both talon priorities, so a tableau play that costs 11 touches falls
// to 39, just behind a move that empties a column.
constexpr int fromTalonToTableau = 50;
constexpr int emptiesColumn = 40;
constexpr int partOfRun = 10;
constexpr int backFromFoundation = 0;

// `from` and `count` depend on the kind: a column and a run length for tableau moves, a suit for
// cards coming back, and for talon cards the index in the talon order and the card's place, from
// 1, among those still in play. Touches and turn-overs are not set here, so talon moves fill them
// in afterwards.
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

// `out` needs room for every card whose bit is still set, up to the talon's full size.
int MoveGenerator::remainingTalon(const Position& p, CardId* out) const {
    int n = 0;
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i)) out[n++] = talon_.cards[i];
    return n;
}

void MoveGenerator::generate(const Position& p, std::vector<Move>& out) const {
    // Moves already in `out` keep their place; only those appended from here on are sorted.
    const std::size_t first = out.size();
    Landings landings;
    findLandings(p, landings);
    CardPlaces places;
    findPlaces(p, places);
    addTableauMoves(p, landings, places, out);
    addTalonMoves(p, landings, places, out);
    addFoundationBackMoves(p, landings, places, out);
    order(out.data() + first, out.data() + out.size());
}

void MoveGenerator::order(Move* first, Move* last) {
    // A stable insertion sort: the lists are short, and a library stable sort would allocate every time.
    for (Move* i = first + 1; i < last; ++i) {
        const Move m = *i;
        Move* j = i;
        // The strict comparison stops at an equal priority, which is what keeps equals in the
        // order they were generated.
        for (; j > first && (j - 1)->priority < m.priority; --j) *j = *(j - 1);
        *j = m;
    }
}

void MoveGenerator::findPlaces(const Position& p, CardPlaces& out) const {
    // The columns lie end to end in `cards`, so `s` is where column c starts; it must grow by the
    // length of the column just left, before c moves on.
    for (int c = 0, s = 0; c < columnCount; s += p.length[c++])
        for (int i = 0; i < p.length[c]; ++i)
            out.place[p.cards[s + i]] = i < p.hidden[c] ? CardPlaces::faceDown : CardPlaces::faceUp;
    const std::uint32_t reachable = reachableTalon(p);
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i))
            out.place[talon_.cards[i]] = (reachable & (1u << i)) ? CardPlaces::reachable : CardPlaces::talon;
    for (int suit = 0; suit < suitCount; ++suit)
        for (int rank = 1; rank <= p.foundation[suit]; ++rank) out.place[cardOf(suit, rank)] = CardPlaces::foundation;
}

void MoveGenerator::findLandings(const Position& p, Landings& out) const {
    out.columnOf.fill(Landings::none);
    out.firstEmpty = Landings::none;
    // Only the first empty column is noted, so a king gets one landing however many columns are
    // empty.
    for (int b = 0, s = 0; b < columnCount; s += p.length[b++]) {
        if (p.length[b] > 0) out.columnOf[p.cards[s + p.length[b] - 1]] = static_cast<std::uint8_t>(b);
        else if (out.firstEmpty == Landings::none) out.firstEmpty = static_cast<std::uint8_t>(b);
    }
}

void MoveGenerator::addTableauMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                                    std::vector<Move>& out) const {
    for (int a = 0, s = 0; a < columnCount; s += p.length[a++]) {
        const int len = p.length[a];
        if (len == 0) continue;
        const int hid = p.hidden[a];
        const CardId top = p.cards[s + len - 1];
        if (p.fitsFoundation(top)) {
            // The bonus needs the top card to be the only face-up one with something face down
            // below it; otherwise taking it turns nothing up.
            const int bonus = (len - 1 == hid && hid > 0) ? 20 + hid : 0;
            out.push_back(makeMove(Move::Kind::tableauToFoundation, top, a, foundationTarget(suitOf(top)), 1,
                                   toFoundationFromTableau + bonus));
        }
        // Each face-up card is tried as the head of a run. Whatever lies on it goes along, and its
        // order is not checked here.
        for (int i = hid; i < len; ++i) {
            const CardId base = p.cards[s + i];
            std::array<std::uint8_t, 2> columns;
            const int fitting = landings.fits(base, columns);
            if (fitting == 0) continue;
            // With i > hid the card below `base` is face up, so the move turns nothing up and is
            // worth listing only if that card gets used.
            if (i > hid && shiftsNeedAUse_ && fitsOn(base, p.cards[s + i - 1]) &&
                !uncoveredCardServes(p, places, p.cards[s + i - 1], base))
                continue;
            // The order of the tests matters: a run starting at the first face-up card above
            // hidden ones ranks by what it exposes, i == 0 means the whole column leaves, and
            // anything else splits the face-up cards.
            const int priority = (i == hid && hid > 0) ? exposesHidden + hid : (i == 0 ? emptiesColumn : partOfRun);
            for (int k = 0; k < fitting; ++k) {
                // A whole column moved to an empty one only reorders the columns.
                if (columns[k] == a || (p.length[columns[k]] == 0 && i == 0)) continue;
                out.push_back(makeMove(Move::Kind::tableauToTableau, base, a, columns[k], len - i, priority));
            }
        }
    }
}

void MoveGenerator::addTalonMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                                  std::vector<Move>& out) const {
    std::array<CardId, 32> remaining{};
    std::array<int, 32> bit{};
    int n = 0;
    for (int i = 0; i < talon_.size; ++i)
        if (p.talon & (1u << i)) {
            remaining[n] = talon_.cards[i];
            bit[n++] = i;
        }
    if (n == 0) return;
    // Indexed by k, which runs from 1 to at most 32, hence one entry more than there are bits.
    std::array<bool, 33> reached{};
    auto offer = [&](int k, int touches, int redeals) {
        // The first offer wins, and offers come in order of rising touches, so each card is listed
        // at its cheapest and without a turn-over where possible.
        if (reached[k]) return;
        reached[k] = true;
        const CardId c = remaining[k - 1];
        auto add = [&](Move m) {
            // `from` becomes the card's index in the talon order, which is the bit that apply
            // clears.
            m.from = static_cast<std::uint8_t>(bit[k - 1]);
            m.touches = static_cast<std::uint8_t>(touches);
            m.redealsAfter = static_cast<std::int8_t>(redeals);
            m.priority = static_cast<std::int16_t>(m.priority - touches);
            out.push_back(m);
        };
        if (p.fitsFoundation(c))
            add(makeMove(Move::Kind::talonToFoundation, c, 0, foundationTarget(suitOf(c)), k, fromTalonToFoundation));
        // This comes after the foundation offer, so a card with nothing to hold can still go to
        // its foundation.
        if (talonPlaysNeedAUse_ && !somethingCanJoin(places, c)) return;
        std::array<std::uint8_t, 2> columns;
        for (int j = 0, n = landings.fits(c, columns); j < n; ++j)
            add(makeMove(Move::Kind::talonToTableau, c, 0, columns[j], k, fromTalonToTableau));
    };
    // This pass through the stock, then (when a turn-over is left) one whole pass after turning the waste over;
    // a later pass offers nothing new. A card also reached in this pass is better taken without the turn-over.
    int k = p.waste;
    int touches = 0;
    if (k > 0) offer(k, touches, p.redeals);
    while (k < n) {
        // The last draw may turn fewer cards, so the last card always comes up. Drawing three with
        // 8 cards left and 2 in the waste, k is 2, 5, 8 with 0, 1, 2 touches.
        k = std::min(k + draw_, n);
        offer(k, ++touches, p.redeals);
    }
    if (p.redeals == 0) return;
    // A negative count means no limit and stays -1.
    const int redealsAfter = p.redeals > 0 ? p.redeals - 1 : -1;
    // The turn-over is a touch itself. In the same example it is the third, and k = 3 and 6 then
    // cost 4 and 5; k = 8 was already reached.
    ++touches;
    for (k = 0; k < n;) {
        k = std::min(k + draw_, n);
        offer(k, ++touches, redealsAfter);
    }
}

void MoveGenerator::addFoundationBackMoves(const Position& p, const Landings& landings, const CardPlaces& places,
                                           std::vector<Move>& out) const {
    if (!foundationMovesBack_) return;
    for (int suit = 0; suit < suitCount; ++suit) {
        const int height = p.foundation[suit];
        if (height == 0) continue;
        const CardId c = cardOf(suit, height);
        // Each suit offers only its top card, since the lower ones are covered by it.
        if (!worthBringingBack(p, places, c)) continue;
        std::array<std::uint8_t, 2> columns;
        for (int j = 0, n = landings.fits(c, columns); j < n; ++j)
            out.push_back(makeMove(Move::Kind::foundationToTableau, c, suit, columns[j], 1, backFromFoundation));
    }
}

bool MoveGenerator::worthBringingBack(const Position& p, const CardPlaces& places, CardId c) const {
    if (somethingCanJoin(places, c)) return true;
    if (rankOf(c) == 1) return false;
    // The lower card can come back only after `c` has left. With a suit built to seven, the seven
    // is worth bringing back if the six would fit on a column's top card now.
    const CardId under = cardOf(suitOf(c), rankOf(c) - 1);
    for (int col = 0, s = 0; col < columnCount; s += p.length[col++])
        if (p.length[col] > 0 && fitsOn(under, p.cards[s + p.length[col] - 1])) return true;
    return false;
}

bool MoveGenerator::uncoveredCardServes(const Position& p, const CardPlaces& places, CardId uncovered,
                                        CardId base) const {
    if (p.fitsFoundation(uncovered)) return true;
    const CardId twin = twinOf(base);
    // A twin lying face down, or in the talon where the stock cannot bring it up now, falls to the
    // default and does not count.
    switch (places.place[twin]) {
    case CardPlaces::faceUp: return true;
    // From the foundation the twin comes back only to hold a card, and so does a talon card when the talon
    // plays need a use.
    case CardPlaces::foundation: return foundationMovesBack_ && somethingCanJoin(places, twin);
    case CardPlaces::reachable: return !talonPlaysNeedAUse_ || somethingCanJoin(places, twin);
    default: return false;
    }
}

// Looser than the test in uncoveredCardServes: a talon card counts even when it is not reachable
// now, because it may become so later.
bool MoveGenerator::canJoin(const CardPlaces& places, CardId c) const {
    switch (places.place[c]) {
    case CardPlaces::faceUp:
    case CardPlaces::talon:
    case CardPlaces::reachable: return true;
    case CardPlaces::foundation: return foundationMovesBack_;
    default: return false;
    }
}

bool MoveGenerator::somethingCanJoin(const CardPlaces& places, CardId holder) const {
    const int rank = rankOf(holder);
    if (rank == 1) return false;
    // The two cards one rank lower of the other colour.
    const int firstSuit = isRed(holder) ? 2 : 0;
    return canJoin(places, cardOf(firstSuit, rank - 1)) || canJoin(places, cardOf(firstSuit + 1, rank - 1));
}

// Walks the stock exactly as addTalonMoves does, so a change to the drawing rules must be made in
// both.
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

int MoveGenerator::equivalentWaste(const Position& p) const {
    if (p.redeals >= 0) return p.waste;
    if (draw_ == 1) return 0;
    const int n = std::popcount(p.talon);
    // With 8 cards left and 6 in the waste, the tops to come are 6 and 8, then 3, 6, 8: the same
    // cards as from 0. With 4 in the waste they are 4, 7, 8 and then 3, 6, 8, so that size stays
    // distinct.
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
        // The cards before the played one are now the waste: taking the fifth remaining card
        // leaves four there, whether or not the stock was turned over on the way.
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

bool MoveGenerator::safeFoundationMove(const Position& p, Move& m, unsigned columns, bool waste) const {
    // The highest safe rank for red and for black cards: red cards need the black ones lower by one, and the
    // other way round; aces and twos are always safe.
    const int lowestRed = std::min(p.foundation[0], p.foundation[1]);
    const int lowestBlack = std::min(p.foundation[2], p.foundation[3]);
    const int lowest = std::min(lowestRed, lowestBlack);
    // With red foundations at 5 and 7 and black at 4 and 6, red cards are safe up to 5 and black
    // up to 6; when cards may come back, the lowest of all, 4, limits both colours to 5.
    const int highestRed = std::max(2, (foundationMovesBack_ ? lowest : lowestBlack) + 1);
    const int highestBlack = std::max(2, (foundationMovesBack_ ? lowest : lowestRed) + 1);
    auto safe = [&](CardId c) { return p.fitsFoundation(c) && rankOf(c) <= (isRed(c) ? highestRed : highestBlack); };
    for (int a = 0, s = 0; a < columnCount; ++a) {
        // `s` is advanced first, even for columns outside the mask, so the top card is at s - 1.
        s += p.length[a];
        if (p.length[a] == 0 || !(columns & (1u << a)) || !safe(p.cards[s - 1])) continue;
        const CardId top = p.cards[s - 1];
        m = makeMove(Move::Kind::tableauToFoundation, top, a, foundationTarget(suitOf(top)), 1, 0);
        return true;
    }
    // When drawing more than one, taking a talon card shifts which later cards come to the top, so
    // no such move is treated as free.
    if (draw_ != 1 || !waste) return false;
    if (talonPlaysNeedAUse_) return safeTalonMove(p, m, safe);
    if (p.waste == 0) return false;
    // The waste's top card is the p.waste-th remaining one: find its place in the talon order.
    std::uint32_t rest = p.talon;
    // Each step clears the lowest set bit. With bits 0, 2, 3 and 5 set and three cards in the
    // waste, two steps leave 3 and 5, so the top card is at index 3.
    for (int k = 1; k < p.waste; ++k) rest &= rest - 1;
    const int at = std::countr_zero(rest);
    const CardId c = talon_.cards[at];
    if (!safe(c)) return false;
    m = makeMove(Move::Kind::talonToFoundation, c, at, foundationTarget(suitOf(c)), p.waste, 0);
    m.redealsAfter = p.redeals;
    return true;
}

template <typename Safe>
bool MoveGenerator::safeTalonMove(const Position& p, Move& m, const Safe& safe) const {
    for (int suit = 0; suit < suitCount; ++suit) {
        // A full suit has no next card to look up.
        if (p.foundation[suit] == 13) continue;
        const CardId c = cardOf(suit, p.foundation[suit] + 1);
        const int at = talonIndex_[c];
        // The notInTalon test must come first, as its value is too large to shift by.
        if (at == notInTalon || !(p.talon & (1u << at)) || !safe(c)) continue;
        // Its place among the cards still in play, and the touches that bring it to the top of the waste: draws
        // to it, or to the end of the stock, a turn-over and draws to it.
        const int k = std::popcount(p.talon & ((1u << at) - 1)) + 1;
        const int n = std::popcount(p.talon);
        m = makeMove(Move::Kind::talonToFoundation, c, at, foundationTarget(suit), k, 0);
        // With 10 cards left and 6 in the waste, the eighth takes 2 draws; the second takes 4
        // draws to the end, the turn-over and 2 more, 7 in all.
        m.touches = static_cast<std::uint8_t>(k >= p.waste ? k - p.waste : n - p.waste + 1 + k);
        m.redealsAfter = p.redeals;
        return true;
    }
    return false;
}

}  // namespace solver
