/*
 * Solves a numbered batch of deals on several threads and sums up the results. The entries are
 * sized before any worker starts; each worker has its own solver, takes the next index from a
 * shared atomic counter and writes only that entry, so no lock is needed. Once all workers are
 * joined, the calling thread counts the verdicts and sorts the times for the percentiles.
 */
#include "solver/Batch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace solver {

namespace {

double percentile(std::vector<double> sorted, double q) {
    if (sorted.empty()) return 0;
    // Nearest rank in an ascending list: for five values and q 0.5, 2.5 rounds up to 3, which is
    // index 2, the middle one.
    const std::size_t at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

Share BatchSummary::share(int count) const { return shareOf(count, static_cast<int>(entries.size())); }

BatchSummary runBatch(int count, const std::function<Table(int)>& tableAt, const Limits& limits, int threads) {
    BatchSummary summary;
    summary.entries.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<int> next{0};
    auto work = [&] {
        Solver solver;
        for (int i = next++; i < count; i = next++) {
            const Result r = solver.solve(tableAt(i), limits);
            summary.entries[i] = {r.verdict, r.nodes, r.milliseconds, r.tableBytes};
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    for (std::thread& w : workers) w.join();

    std::vector<double> times;
    for (const BatchEntry& e : summary.entries) {
        (e.verdict == Verdict::won ? summary.won : e.verdict == Verdict::lost ? summary.lost : summary.unknown)++;
        times.push_back(e.milliseconds);
        summary.nodes += e.nodes;
        summary.totalMs += e.milliseconds;
        summary.largestTableBytes = std::max(summary.largestTableBytes, e.tableBytes);
    }
    std::sort(times.begin(), times.end());
    summary.medianMs = percentile(times, 0.5);
    summary.p99Ms = percentile(times, 0.99);
    summary.worstMs = times.empty() ? 0 : times.back();
    return summary;
}

}  // namespace solver
