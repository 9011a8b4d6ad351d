/*
 * Gathers the cards a player cannot see and deals them back into the same places in other orders.
 * The constructor collects cards and slots separately and sorts the cards; arrangement and sample
 * each build an order of those cards, by index or by seed, and filled writes it into a copy of the
 * table.
 */
#include "solver/Unseen.h"

#include <algorithm>

namespace solver {

namespace {

std::uint64_t mixed(std::uint64_t v) {
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

// A choice from 0 .. bound - 1, uniform but for a bias below 2^-58 at a deck's sizes.
std::uint64_t below(std::uint64_t& state, std::uint64_t bound) {
    state += 0x9E3779B97F4A7C15ull;
    return mixed(state) % bound;
}

// A key of what is seen of `t`, so that the samples of tables a player can tell apart are drawn apart: the same
// seed would otherwise put the sorted unseen cards of every table into the same pattern of places.
std::uint64_t seenKey(const Table& t, bool stockSeen, const std::vector<CardId>& unseen) {
    std::uint64_t key = mixed(static_cast<std::uint64_t>(t.draw) * 131 + static_cast<std::uint64_t>(t.redeals + 1));
    auto add = [&](std::uint64_t v) { key = mixed(key ^ (v + 0x9E3779B97F4A7C15ull)); };
    for (const auto& column : t.columns) {
        // Face-down cards all add the same 64, so the key does not depend on which card lies
        // where; 65 closes a column, so a card ending one column and the same card starting the
        // next are fed in differently.
        for (const TableCard& c : column) add(c.faceUp ? c.card : 64);
        add(65);
    }
    for (CardId c : t.waste) add(c);
    add(66);
    for (CardId c : t.stock) add(stockSeen ? c : 64);
    for (int h : t.foundations) add(static_cast<std::uint64_t>(h));
    for (CardId c : unseen) add(c);
    return key;
}

}  // namespace

Unseen::Unseen(const Table& table, bool stockSeen) : table_(table) {
    for (int c = 0; c < columnCount; ++c)
        for (std::size_t i = 0; i < table.columns[c].size(); ++i)
            if (!table.columns[c][i].faceUp) {
                cards_.push_back(table.columns[c][i].card);
                slots_.push_back({false, c, i});
            }
    faceDown_ = count();
    if (!stockSeen)
        for (std::size_t i = 0; i < table.stock.size(); ++i) {
            cards_.push_back(table.stock[i]);
            slots_.push_back({true, 0, i});
        }
    // Sorting loses where each card really lies, so indexes and seeds cannot depend on it.
    std::sort(cards_.begin(), cards_.end());
    key_ = seenKey(table, stockSeen, cards_);
    stockOrderMatters_ = table.draw != 1 || table.redeals >= 0;
}

double Unseen::arrangements() const {
    // With five unseen cards, two of them face down, the count is 5 * 4 = 20, or 120 when the
    // stock's order matters.
    const int chosen = stockOrderMatters_ ? count() : faceDown_;
    double n = 1;
    for (int i = 0; i < chosen; ++i) n *= count() - i;
    return n;
}

Table Unseen::arrangement(std::uint64_t index) const {
    std::vector<CardId> left = cards_, order;
    const int chosen = stockOrderMatters_ ? count() : faceDown_;
    // Reads the index as digits of a shrinking base: with cards A, B, C and index 4, 4 % 3 picks
    // B, then 1 % 2 picks C from A, C, and A is left.
    for (int i = 0; i < chosen; ++i) {
        const std::uint64_t remaining = left.size();
        order.push_back(left[index % remaining]);
        left.erase(left.begin() + static_cast<long>(index % remaining));
        index /= remaining;
    }
    // The cards left over are still sorted and fall to the stock's slots, which come last.
    order.insert(order.end(), left.begin(), left.end());
    return filled(order);
}

Table Unseen::sample(std::uint64_t seed) const {
    std::vector<CardId> order = cards_;
    std::uint64_t state = mixed(seed ^ key_);
    // Shuffles from the back: each place swaps with itself or one before it.
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[below(state, i)]);
    return filled(order);
}

Table Unseen::filled(const std::vector<CardId>& cards) const {
    Table t = table_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        (s.stock ? t.stock[s.index] : t.columns[s.column][s.index].card) = cards[i];
    }
    return t;
}

}  // namespace solver
