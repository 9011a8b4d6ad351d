// The search for a winning line: depth first over the moves of this game's Klondike, most promising first, with
// safe foundation moves made at once and every expanded position remembered by its key. Verdicts are exact:
// won (with the line), lost (no line wins), or unknown when a limit, the memory cap or the cancel flag stopped it.
//
// The search runs in rounds of growing size. A round that runs out of positions starts again from the given table
// with the moves of equal promise in another order, so that one early choice cannot hold the whole search in a
// corner without a win. What a round searched to the end stays known (every way out of it leads through tables
// that the next round searches again: those it was still working on are forgotten), so no round repeats it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/Position.h"
#include "solver/PositionKey.h"
#include "solver/SolverMove.h"
#include "solver/Table.h"
#include "solver/VisitedTable.h"

namespace solver {

enum class Verdict { won, lost, unknown };

const char* verdictName(Verdict verdict);

struct Limits {
    // Expanded positions; 0 for no limit.
    std::uint64_t nodes = 0;
    // Wall-clock time; 0 for no limit.
    double milliseconds = 0;
    // Memory of the visited table.
    std::size_t tableBytes = std::size_t{1} << 28;
    // Set from another thread to stop the search; checked as often as the limits.
    const std::atomic<bool>* cancel = nullptr;
    // Positions the first round of the search may expand (each later round twice as many as the one before);
    // 0 for one round without end.
    std::uint64_t firstRound = 100;
};

struct Result {
    Verdict verdict = Verdict::unknown;
    // For a won table: every action from the given table to the won one.
    std::vector<Step> line;
    std::uint64_t nodes = 0;
    double milliseconds = 0;
    // Bytes held by the visited table at the end.
    std::size_t tableBytes = 0;
};

// One search at a time; keeps its memory between searches. `table` must have no problem().
class Solver {
public:
    Result solve(const Table& table, const Limits& limits = {});

    // How many positions the search expands between two looks at the clock and the cancel flag.
    static constexpr std::uint64_t checkInterval = 256;

private:
    // A position reached by a move and the safe foundation moves after it, with its key.
    struct Child {
        Position position;
        ColumnKeys columns;
        std::uint64_t key = 0;
    };
    struct Frame {
        Child expanded;
        std::size_t movesBegin = 0;
        std::size_t next = 0;
        std::size_t movesEnd = 0;
    };

    VisitedTable visited_;
    std::vector<Frame> stack_;
    std::vector<Move> moves_;
    // The position each of moves_ leads to, made when its frame is expanded so that the visited table's slots
    // for all of them can be fetched from memory before their turns come.
    std::vector<Child> children_;
};

// The compact position of `table` and the talon order it refers to.
Position positionOf(const Table& table, TalonOrder& talon);
// The table actions of move `m` made from `p` (its touches on the stock, then the card).
void appendSteps(const Move& m, std::vector<Step>& out);

}  // namespace solver
