/*
 * Applies one step to a table in place. A stock step draws or turns the waste over; any other step
 * finds its card, checks the target and only then removes the card from its pile, so a refused
 * step has changed nothing. Nothing is kept between calls.
 */
#include "solver/TableStep.h"

namespace solver {

namespace {

bool touchStock(Table& t) {
    if (!t.stock.empty()) {
        // With draw 3 and two cards left, both are drawn and the step still succeeds.
        for (int i = 0; i < t.draw && !t.stock.empty(); ++i) {
            t.waste.push_back(t.stock.back());
            t.stock.pop_back();
        }
        return true;
    }
    // A negative redeals count means no limit: it passes this test and is not counted down.
    if (t.waste.empty() || t.redeals == 0) return false;
    // The back of the stock is drawn first, so the waste goes back reversed: waste 5, 9, 2 becomes
    // stock 2, 9, 5, and 5 is drawn first again.
    t.stock.assign(t.waste.rbegin(), t.waste.rend());
    t.waste.clear();
    if (t.redeals > 0) --t.redeals;
    return true;
}

// Where a card lies that a step may pick up.
struct Source {
    enum class Pile { none, waste, foundation, column } pile = Pile::none;
    // The column, or the suit of a foundation.
    int column = 0;
    std::size_t index = 0;
};

Source find(const Table& t, CardId card) {
    if (!t.waste.empty() && t.waste.back() == card) return {Source::Pile::waste};
    // A foundation stores only its top rank, so a card buried in it is not found.
    if (t.foundations[suitOf(card)] == rankOf(card)) return {Source::Pile::foundation, suitOf(card)};
    for (int c = 0; c < columnCount; ++c) {
        const auto& column = t.columns[c];
        for (std::size_t i = 0; i < column.size(); ++i)
            if (column[i].card == card && column[i].faceUp) return {Source::Pile::column, c, i};
    }
    return {};
}

bool fitsColumn(const std::vector<TableCard>& column, CardId card) {
    if (column.empty()) return rankOf(card) == 13;
    return column.back().faceUp && fitsOn(card, column.back().card);
}

void takeFrom(Table& t, const Source& from) {
    switch (from.pile) {
    case Source::Pile::waste: t.waste.pop_back(); break;
    case Source::Pile::foundation: --t.foundations[from.column]; break;
    case Source::Pile::column: {
        auto& column = t.columns[from.column];
        column.resize(from.index);
        if (!column.empty()) column.back().faceUp = true;
        break;
    }
    case Source::Pile::none: break;
    }
}

bool moveCard(Table& t, CardId card, int to) {
    const Source from = find(t, card);
    if (from.pile == Source::Pile::none) return false;
    if (from.pile == Source::Pile::foundation && !t.foundationMovesBack) return false;
    if (isFoundationTarget(to)) {
        // A foundation takes one card at a time, so a column card must be the last of its column.
        const bool single = from.pile == Source::Pile::waste ||
                            (from.pile == Source::Pile::column && from.index + 1 == t.columns[from.column].size());
        if (!single || to - columnCount != suitOf(card) || t.foundations[suitOf(card)] != rankOf(card) - 1)
            return false;
        takeFrom(t, from);
        ++t.foundations[suitOf(card)];
        return true;
    }
    if (to < 0 || (from.pile == Source::Pile::column && from.column == to) || !fitsColumn(t.columns[to], card))
        return false;
    std::vector<TableCard> carried{{card, true}};
    if (from.pile == Source::Pile::column) {
        const auto& column = t.columns[from.column];
        // Copied before takeFrom, which cuts these cards off the column.
        carried.assign(column.begin() + static_cast<long>(from.index), column.end());
    }
    takeFrom(t, from);
    t.columns[to].insert(t.columns[to].end(), carried.begin(), carried.end());
    return true;
}

}  // namespace

bool playStep(Table& table, const Step& step) {
    return step.stock ? touchStock(table) : moveCard(table, step.card, step.to);
}

}  // namespace solver
