#include "solver/Solver.h"

#include <algorithm>
#include <chrono>

#include "solver/MoveGenerator.h"
#include "solver/PositionKey.h"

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
    for (int i = 0; i < m.chainLength; ++i) out.push_back(Step{false, m.chain[i], m.to});
    const bool fromTalon = m.kind == Move::Kind::talonToFoundation || m.kind == Move::Kind::talonToTableau;
    if (fromTalon) out.insert(out.end(), m.touches, Step{true, 0, 0});
    out.push_back(Step{false, m.card, m.to});
}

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
    std::vector<Step>& line = result.line;
    auto settle = [&](Position& p) {
        Move m;
        while (generator.safeFoundationMove(p, m)) {
            generator.apply(m, p);
            appendSteps(m, line);
        }
    };
    auto finish = [&](Verdict verdict) {
        result.verdict = verdict;
        if (verdict != Verdict::won) line.clear();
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
    auto expand = [&](const Position& p) {
        Frame frame;
        frame.position = p;
        frame.movesBegin = frame.next = moves_.size();
        generator.generate(p, moves_);
        frame.movesEnd = moves_.size();
        frame.lineSize = line.size();
        stack_.push_back(frame);
        ++result.nodes;
    };

    settle(root);
    if (root.won()) return finish(Verdict::won);
    if (visited_.insert(positionKey(root, generator.equivalentWaste(root))) == VisitedTable::Insert::full)
        return finish(Verdict::unknown);
    expand(root);
    while (!stack_.empty()) {
        Frame& frame = stack_.back();
        if (frame.next == frame.movesEnd) {
            moves_.resize(frame.movesBegin);
            stack_.pop_back();
            continue;
        }
        const Move m = moves_[frame.next++];
        line.resize(frame.lineSize);
        Position child = frame.position;
        generator.apply(m, child);
        appendSteps(m, line);
        settle(child);
        if (child.won()) return finish(Verdict::won);
        const VisitedTable::Insert seen = visited_.insert(positionKey(child, generator.equivalentWaste(child)));
        if (seen == VisitedTable::Insert::known) continue;
        if (seen == VisitedTable::Insert::full) return finish(Verdict::unknown);
        if (result.nodes % checkInterval == 0 && limitReached()) return finish(Verdict::unknown);
        expand(child);
    }
    return finish(Verdict::lost);
}

}  // namespace solver
