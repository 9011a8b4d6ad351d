// Benchmark of the solver's player's view on the first positions of the game's own deals (standard scoring, the
// stock not yet seen): time per answer, the mean share of arrangements won beside the thoughtful share of the
// same deals, how often the suggested first move keeps every won arrangement winnable, and how many searches
// ended unknown. Each answer runs on one thread, as the game's worker would run it; answers run side by side.
// Usage: player_view_bench [DEALS per draw mode, default 300] [SAMPLES, default 20] [NODES per search, default
// 20000] [THREADS, default all cores]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "BenchArguments.h"
#include "game/SolverBridge.h"
#include "solver/PlayerView.h"

namespace {

int argument(int argc, char** argv, int at, int fallback) { return bench::wholeArgument(argc, argv, at, fallback, 1); }

struct Answer {
    solver::PlayerResult player;
    solver::Verdict thoughtful = solver::Verdict::unknown;
};

std::vector<Answer> answers(int draw, int deals, const solver::PlayerLimits& limits, int threads) {
    std::vector<Answer> out(static_cast<std::size_t>(deals));
    std::atomic<int> next{0};
    auto work = [&] {
        solver::PlayerView view;
        solver::Solver thoughtful;
        for (int i = next++; i < deals; i = next++) {
            const solver::Table table = SolverBridge::tableForDeal(
                SolverBridge::dealCodeForSeed(static_cast<std::uint64_t>(i) + 1), draw, false);
            out[i].player = view.answer(table, false, limits);
            out[i].thoughtful = thoughtful.solve(table, limits.search).verdict;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(work);
    for (std::thread& w : workers) w.join();
    return out;
}

double percentile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const std::size_t at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void report(int draw, const std::vector<Answer>& all, const solver::PlayerLimits& limits) {
    std::vector<double> times;
    double shares = 0;
    int thoughtfulWon = 0, keptAll = 0, cardMoves = 0, searched = 0, unknown = 0;
    for (const Answer& a : all) {
        times.push_back(a.player.milliseconds);
        shares += a.player.share.fraction;
        thoughtfulWon += a.thoughtful == solver::Verdict::won;
        keptAll += a.player.firstMove && a.player.firstMove->wins == a.player.won;
        cardMoves += a.player.firstMove && !a.player.firstMove->step.stock;
        searched += a.player.searched;
        unknown += a.player.unknown;
    }
    const int n = static_cast<int>(all.size());
    const solver::Share thoughtful = solver::shareOf(thoughtfulWon, n);
    std::printf("draw %d: %d deals (seeds 1..%d), %d samples each, %llu positions per search\n", draw, n, n,
                limits.samples, static_cast<unsigned long long>(limits.search.nodes));
    std::printf("  time per answer: median %.1f ms, 90th percentile %.1f ms, worst %.1f ms\n", percentile(times, 0.5),
                percentile(times, 0.9), percentile(times, 1.0));
    std::printf("  mean share of arrangements won: %.1f %%\n", 100 * shares / n);
    std::printf("  thoughtful share of the same deals: %.1f %% (95 %%: %.1f .. %.1f %%)\n", 100 * thoughtful.fraction,
                100 * thoughtful.low(), 100 * thoughtful.high());
    std::printf("  first move keeps every won arrangement winnable: %d of %d answers (a card's, not the stock: %d)\n",
                keptAll, n, cardMoves);
    std::printf("  searches ended unknown: %d of %d\n", unknown, searched);
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argument(argc, argv, 1, 300);
    solver::PlayerLimits limits;
    limits.samples = argument(argc, argv, 2, 20);
    limits.search.nodes = static_cast<std::uint64_t>(argument(argc, argv, 3, 20000));
    const int threads = argument(argc, argv, 4, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    for (int draw : {1, 3}) report(draw, answers(draw, deals, limits, threads), limits);
    return 0;
}
