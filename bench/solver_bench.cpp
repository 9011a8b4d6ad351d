// Benchmark of the solver on the game's own deals (thoughtful, standard scoring): share won with its 95 %
// interval, time per deal, nodes per second, deals left unknown at the time limit, and peak memory.
// Usage: solver_bench [DEALS per draw mode, default 10000] [LIMIT_MS, default 10000] [THREADS, default all cores]
// The figures of the last full run, with those before the solver's latest changes, are in docs/solver.md.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchArguments.h"
#include "game/SolverBridge.h"
#include "solver/Batch.h"

namespace {

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int argument(int argc, char** argv, int at, int fallback) { return bench::wholeArgument(argc, argv, at, fallback, 0); }

void report(int draw, const solver::BatchSummary& b, int deals) {
    const solver::Share won = b.share(b.won);
    const double nodesPerSecond = b.totalMs > 0 ? static_cast<double>(b.nodes) / (b.totalMs / 1000.0) : 0;
    std::printf("draw %d: %d deals (seeds 1..%d)\n", draw, deals, deals);
    std::printf("  won      %6d  %.3f %% (95 %%: %.3f .. %.3f %%)\n", b.won, 100 * won.fraction,
                100 * (won.centre - won.halfWidth), 100 * (won.centre + won.halfWidth));
    std::printf("  lost     %6d\n  unknown  %6d\n", b.lost, b.unknown);
    std::printf("  time per deal: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", b.medianMs, b.p99Ms,
                b.worstMs);
    std::printf("  nodes per second and core: %.0f\n", nodesPerSecond);
    std::printf("  largest visited table: %.1f MB\n", static_cast<double>(b.largestTableBytes) / (1 << 20));
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argument(argc, argv, 1, 10000);
    solver::Limits limits;
    limits.milliseconds = argument(argc, argv, 2, 10000);
    const int threads = argument(argc, argv, 3, 0);
    for (int draw : {1, 3}) {
        const solver::BatchSummary b = solver::runBatch(
            deals,
            [draw](int i) {
                return SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(static_cast<std::uint64_t>(i) + 1),
                                                  draw, false);
            },
            limits, threads);
        report(draw, b, deals);
    }
    std::printf("peak memory of the process: %.1f MB\n", static_cast<double>(peakKilobytes()) / 1024);
    return 0;
}
