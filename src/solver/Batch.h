// Many searches on all cores: one solver per worker thread, deals handed out by index, and the summary of the
// verdicts and times.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/Share.h"
#include "solver/Solver.h"

namespace solver {

struct BatchEntry {
    Verdict verdict = Verdict::unknown;
    std::uint64_t nodes = 0;
    double milliseconds = 0;
    std::size_t tableBytes = 0;
};

struct BatchSummary {
    std::vector<BatchEntry> entries;
    int won = 0, lost = 0, unknown = 0;
    double medianMs = 0, p99Ms = 0, worstMs = 0, totalMs = 0;
    std::uint64_t nodes = 0;
    std::size_t largestTableBytes = 0;

    Share share(int count) const;
};

// Solves tableAt(0) .. tableAt(count - 1) on `threads` workers (0: one per core). `tableAt` must be safe to call
// from several threads at once.
BatchSummary runBatch(int count, const std::function<Table(int)>& tableAt, const Limits& limits, int threads = 0);

}  // namespace solver
