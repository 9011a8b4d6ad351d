#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "solver/Blockage.h"
#include "solver/MoveGenerator.h"

namespace solver {

const char* verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::won: return "won";
    case Verdict::lost: return "lost";
    case Verdict::unknown: return "unknown";
    }
    return "unknown";
}

Position positionOf(const Table& table, TalonOrder& talon) {
    Position p;
    talon = {};
    for (CardId c : table.waste) talon.cards[talon.size++] = c;
    for (auto it = table.stock.rbegin(); it != table.stock.rend(); ++it) talon.cards[talon.size++] = *it;
    p.talon = talon.size == 32 ? ~0u : (1u << talon.size) - 1;
    p.waste = static_cast<std::uint8_t>(table.waste.size());
    p.redeals = static_cast<std::int8_t>(std::min(table.redeals, 127));
    int at = 0;
    for (int c = 0; c < columnCount; ++c) {
        for (const TableCard& card : table.columns[c]) {
            p.cards[at++] = card.card;
            if (!card.faceUp) ++p.hidden[c];
        }
        p.length[c] = static_cast<std::uint8_t>(table.columns[c].size());
    }
    for (int s = 0; s < suitCount; ++s) p.foundation[s] = static_cast<std::uint8_t>(table.foundations[s]);
    return p;
}

void appendSteps(const Move& m, std::vector<Step>& out) {
    const bool fromTalon = m.kind == Move::Kind::talonToFoundation || m.kind == Move::Kind::talonToTableau;
    if (fromTalon) out.insert(out.end(), m.touches, Step{true, 0, 0});
    out.push_back(Step{false, m.card, m.to});
}

namespace {

std::uint64_t mixed(std::uint64_t v) {
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

// Moves of nearly equal promise in an order of their own for each round and table.
void reorder(std::uint64_t key, int round, Move* first, Move* last) {
    constexpr int spread = 60;
    std::uint64_t state = mixed(key ^ (static_cast<std::uint64_t>(round) * 0x9E3779B97F4A7C15ull));
    for (Move* m = first; m != last; ++m) {
        state = mixed(state + 0x9E3779B97F4A7C15ull);
        m->priority = static_cast<std::int16_t>(m->priority + static_cast<int>(state % spread));
    }
    MoveGenerator::order(first, last);
}

}  // namespace

Result Solver::solve(const Table& table, const Limits& limits) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    visited_.clear();
    visited_.setMaxBytes(limits.tableBytes);
    stack_.clear();
    moves_.clear();
    TalonOrder talon;
    Position root = positionOf(table, talon);
    const MoveGenerator generator(talon, table.draw, table.redeals, table.foundationMovesBack, root.faceUpRunsProper());

    Result result;
    auto settle = [&](Position& p, std::vector<Step>* steps) {
        Move m;
        while (generator.safeFoundationMove(p, m)) {
            generator.apply(m, p);
            if (steps) appendSteps(m, *steps);
        }
    };
    auto finish = [&](Verdict verdict) {
        result.verdict = verdict;
        if (verdict != Verdict::won) result.line.clear();
        result.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        result.tableBytes = visited_.bytes();
        return result;
    };
    auto limitReached = [&] {
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) return true;
        if (limits.nodes && result.nodes >= limits.nodes) return true;
        if (limits.milliseconds <= 0) return false;
        return std::chrono::duration<double, std::milli>(Clock::now() - started).count() >= limits.milliseconds;
    };
    settle(root, &result.line);
    if (root.won()) return finish(Verdict::won);
    if (blocked(root, talon, generator.reachableTalon(root), table.foundationMovesBack)) return finish(Verdict::lost);
    // The line to the position the top frame's last move leads to: the moves on the stack played again, each
    // followed by the same safe foundation moves as in the search.
    auto finishWon = [&] {
        Position p = root;
        for (const Frame& f : stack_) {
            const Move& m = moves_[f.next - 1];
            appendSteps(m, result.line);
            generator.apply(m, p);
            settle(p, &result.line);
        }
        return finish(Verdict::won);
    };
    // The safe foundation moves after a move from a position that had none: as long as no card went to or came
    // from a foundation, only the top cards of the columns the move changed (each now of another length) and
    // a new waste card can have become safe.
    auto settleChild = [&](const Position& before, Position& p) {
        Move m;
        // Compared as one word: the library's array comparison calls memcmp here.
        if (std::bit_cast<std::uint32_t>(p.foundation) == std::bit_cast<std::uint32_t>(before.foundation)) {
            unsigned changed = 0;
            for (int c = 0; c < columnCount; ++c)
                if (p.length[c] != before.length[c]) changed |= 1u << c;
            const bool wasteChanged = p.talon != before.talon || p.waste != before.waste;
            if (!generator.safeFoundationMove(p, m, changed, wasteChanged)) return;
            generator.apply(m, p);
        }
        settle(p, nullptr);
    };
    bool stop = false;
    int round = 0;
    auto expand = [&](const Child& c) {
        Frame frame;
        frame.expanded = c;
        frame.movesBegin = frame.next = moves_.size();
        generator.generate(c.position, moves_);
        frame.movesEnd = moves_.size();
        if (round > 0) reorder(c.key, round, moves_.data() + frame.movesBegin, moves_.data() + frame.movesEnd);
        // Grown only: the slots past the moves in use are just kept for later.
        if (children_.size() < frame.movesEnd) children_.resize(frame.movesEnd * 2);
        for (std::size_t i = frame.movesBegin; i < frame.movesEnd; ++i) {
            Child& child = children_[i];
            child.position = c.position;
            generator.apply(moves_[i], child.position);
            settleChild(c.position, child.position);
            child.columns = c.columns;
            child.columns.update(c.position, child.position);
            child.key = positionKey(child.position, child.columns, generator.equivalentWaste(child.position));
            // Looked up only when its turn comes, by which time its slot has come from memory.
            visited_.prefetch(child.key);
        }
        stack_.push_back(frame);
        if (++result.nodes % checkInterval == 0) stop = limitReached();
    };

    Child start;
    start.position = root;
    start.columns.compute(root);
    start.key = positionKey(root, start.columns, generator.equivalentWaste(root));
    for (std::uint64_t roundSize = limits.firstRound;; roundSize *= 2, ++round) {
        const std::uint64_t roundEnd = roundSize == 0 ? UINT64_MAX : result.nodes + roundSize;
        if (visited_.insert(start.key) == VisitedTable::Insert::full) return finish(Verdict::unknown);
        expand(start);
        while (!stack_.empty() && result.nodes < roundEnd) {
            if (stop) return finish(Verdict::unknown);
            Frame& frame = stack_.back();
            if (frame.next == frame.movesEnd) {
                moves_.resize(frame.movesBegin);
                stack_.pop_back();
                continue;
            }
            const Child& child = children_[frame.next++];
            if (child.position.won()) return finishWon();
            const VisitedTable::Insert seen = visited_.insert(child.key);
            if (seen == VisitedTable::Insert::known) continue;
            if (seen == VisitedTable::Insert::full) return finish(Verdict::unknown);
            // Deeper down a move hardly ever blocks a card for good, and the test would cost more than it saves.
            if (stack_.size() == 1 &&
                blocked(child.position, talon, generator.reachableTalon(child.position), table.foundationMovesBack))
                continue;
            // A copy: expanding it may grow the vector it lies in.
            expand(Child(child));
        }
        if (stack_.empty()) break;
        // The tables still being searched are forgotten, so the next round searches them again.
        for (const Frame& f : stack_) visited_.erase(f.expanded.key);
        stack_.clear();
        moves_.clear();
    }
    return finish(Verdict::lost);
}

}  // namespace solver
