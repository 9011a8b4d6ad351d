// solitaire-solve: whether a deal of the game can be won, and how; or the shares of a batch of deals.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "SolveOptions.h"
#include "game/SolverBridge.h"
#include "solver/Batch.h"
#include "solver/Solver.h"

namespace {

nlohmann::json stepJson(const solver::Step& step) {
    if (step.stock) return {{"stock", true}};
    return {{"card", SolverBridge::cardName(step.card)}, {"to", SolverBridge::targetName(step.to)}};
}

std::string stepText(const solver::Step& step) {
    if (step.stock) return "stock";
    return SolverBridge::cardName(step.card) + ">" + SolverBridge::targetName(step.to);
}

int solveOne(const SolveOptions& o, const solver::Limits& limits) {
    const std::string code = o.deal ? *o.deal : SolverBridge::dealCodeForSeed(*o.seed);
    const solver::Table table = SolverBridge::tableForDeal(code, o.draw, o.vegas);
    solver::Solver solver;
    const solver::Result r = solver.solve(table, limits);
    if (o.json) {
        nlohmann::json line = nlohmann::json::array();
        for (const solver::Step& s : r.line) line.push_back(stepJson(s));
        std::cout << nlohmann::json{{"verdict", solver::verdictName(r.verdict)},
                                    {"deal", code},
                                    {"line", line},
                                    {"nodes", r.nodes},
                                    {"milliseconds", r.milliseconds}}
                         .dump()
                  << "\n";
        return 0;
    }
    std::cout << "verdict: " << solver::verdictName(r.verdict) << "\n";
    if (r.verdict == solver::Verdict::won) {
        std::cout << "line (" << r.line.size() << " actions):";
        for (const solver::Step& s : r.line) std::cout << " " << stepText(s);
        std::cout << "\n";
    }
    std::printf("nodes: %llu\ntime: %.3f ms\n", static_cast<unsigned long long>(r.nodes), r.milliseconds);
    return 0;
}

nlohmann::json shareJson(const solver::Share& s) {
    return {{"share", s.fraction}, {"low", s.centre - s.halfWidth}, {"high", s.centre + s.halfWidth}};
}

int solveBatch(const SolveOptions& o, const solver::Limits& limits) {
    const auto [first, last] = *o.batch;
    const int count = static_cast<int>(last - first + 1);
    const solver::BatchSummary b = solver::runBatch(
        count,
        [&](int i) { return SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(first + i), o.draw, o.vegas); },
        limits, o.threads);
    const double nodesPerSecond = b.totalMs > 0 ? static_cast<double>(b.nodes) / (b.totalMs / 1000.0) : 0;
    if (o.json) {
        std::cout << nlohmann::json{{"deals", count},
                                    {"won", shareJson(b.share(b.won))},
                                    {"lost", shareJson(b.share(b.lost))},
                                    {"unknown", shareJson(b.share(b.unknown))},
                                    {"medianMs", b.medianMs},
                                    {"p99Ms", b.p99Ms},
                                    {"worstMs", b.worstMs},
                                    {"nodesPerSecond", nodesPerSecond}}
                         .dump()
                  << "\n";
        return 0;
    }
    std::printf("deals: %d (seeds %llu..%llu), draw %d, %s scoring\n", count, static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(last), o.draw, o.vegas ? "vegas" : "standard");
    const std::pair<const char*, int> rows[] = {{"won", b.won}, {"lost", b.lost}, {"unknown", b.unknown}};
    for (const auto& [name, n] : rows) {
        const solver::Share s = b.share(n);
        std::printf("%-8s %7d  %7.3f %%  (95 %%: %.3f .. %.3f %%)\n", name, n, 100 * s.fraction,
                    100 * (s.centre - s.halfWidth), 100 * (s.centre + s.halfWidth));
    }
    std::printf("time per deal: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", b.medianMs, b.p99Ms,
                b.worstMs);
    std::printf("nodes per second: %.0f\n", nodesPerSecond);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const SolveOptions o = SolveOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (o.help) {
            std::cout << SolveOptions::usage();
            return 0;
        }
        solver::Limits limits;
        limits.milliseconds = o.limitMs;
        limits.nodes = o.limitNodes;
        return o.batch ? solveBatch(o, limits) : solveOne(o, limits);
    } catch (const std::invalid_argument& e) {
        std::cerr << "solitaire-solve: " << e.what() << "\n" << SolveOptions::usage();
        return 2;
    }
}
