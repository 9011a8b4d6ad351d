/*
 * Tries to prove a win by playing the line found for one guessed arrangement until it reveals a
 * card, then proving every distinct table that can follow. proven calls itself through its
 * helpers, and where a single arrangement is left one search decides. All rounds spend the same
 * searchesLeft_, which is not refilled, so a large proof can fail for lack of searches alone.
 */
#include "solver/WinProof.h"

#include <algorithm>

#include "solver/TableStep.h"
#include "solver/Unseen.h"

namespace solver {

namespace {

// Written over every unseen card so that tables differing only in those compare equal.
constexpr CardId hidden = 0xFF;

int unseenCount(const Table& t, bool stockSeen) {
    int n = stockSeen ? 0 : static_cast<int>(t.stock.size());
    for (const auto& column : t.columns)
        n += static_cast<int>(
            std::count_if(column.begin(), column.end(), [](const TableCard& c) { return !c.faceUp; }));
    return n;
}

// `t` with every unseen card blanked: what the player sees of it.
Table seenPart(Table t, bool stockSeen) {
    for (auto& column : t.columns)
        for (TableCard& c : column)
            if (!c.faceUp) c.card = hidden;
    if (!stockSeen) std::fill(t.stock.begin(), t.stock.end(), hidden);
    return t;
}

}  // namespace

bool WinProof::proven(const Table& table, bool stockSeen) {
    const Unseen unseen(table, stockSeen);
    // With nothing unseen the count is 1 too, an empty product.
    if (unseen.arrangements() == 1) return wonKnown(unseen.arrangement(0));
    if (unseen.arrangements() > arrangements_) return false;
    if (!stockSeen && !unseen.stockOrderMatters() && !table.stock.empty()) return provenLookingThroughTheStock(unseen);
    // The last arrangement's line when the first one's leads nowhere: it starts from cards placed otherwise.
    const auto last = static_cast<std::uint64_t>(unseen.arrangements()) - 1;
    return provenByTheLineOf(unseen, stockSeen, 0) || provenByTheLineOf(unseen, stockSeen, last);
}

bool WinProof::wonKnown(const Table& table) {
    if (searchesLeft_ <= 0) return false;
    --searchesLeft_;
    const std::optional<Result> r = search_(table);
    return r && r->verdict == Verdict::won;
}

bool WinProof::provenLookingThroughTheStock(const Unseen& unseen) {
    // With three unseen cards, one of them face down, and no steps played, the stock can show
    // three different pairs, so three tables must be proven.
    const std::optional<std::vector<Table>> shown = distinctAfter(unseen, {}, true);
    return shown && std::all_of(shown->begin(), shown->end(), [&](const Table& t) { return proven(t, true); });
}

bool WinProof::provenByTheLineOf(const Unseen& unseen, bool stockSeen, std::uint64_t probe) {
    if (searchesLeft_ <= 0) return false;
    --searchesLeft_;
    Table t = unseen.arrangement(probe);
    const std::optional<Result> r = search_(t);
    if (!r || r->verdict != Verdict::won) return false;
    std::vector<Step> steps;
    for (const Step& step : r->line) {
        // Counted before the step, as is the test for an empty stock: a turn-over refills the
        // stock, and if stockSeen were set later the returned cards would count as unseen.
        const int before = unseenCount(t, stockSeen);
        // A turn-over brings back the waste, every card of which has been seen.
        stockSeen = stockSeen || (step.stock && t.stock.empty());
        if (!playStep(t, step)) return false;
        steps.push_back(step);
        // Beyond the first revealed card the line rests on this arrangement's guess, so the rest
        // is dropped and the tables that can show there are proven separately.
        if (unseenCount(t, stockSeen) < before) break;
    }
    const std::optional<std::vector<Table>> next = distinctAfter(unseen, steps, stockSeen);
    return next && std::all_of(next->begin(), next->end(), [&](const Table& n) { return proven(n, stockSeen); });
}

std::optional<std::vector<Table>> WinProof::distinctAfter(const Unseen& unseen, const std::vector<Step>& steps,
                                                          bool stockSeenAfter) const {
    std::vector<Table> tables, seen;
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(unseen.arrangements()); ++i) {
        Table t = unseen.arrangement(i);
        // The steps must be legal in every arrangement; one refusal gives up the whole set.
        for (const Step& step : steps)
            if (!playStep(t, step)) return std::nullopt;
        Table s = seenPart(t, stockSeenAfter);
        // One table stands for all that look alike: proven starts again from its unseen cards,
        // whose real places do not matter.
        if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
        seen.push_back(std::move(s));
        tables.push_back(std::move(t));
    }
    return tables;
}

}  // namespace solver
