// solitaire-solve: whether a deal of the game can be won, and how, with every card known or as the player sees it;
// or the shares of a batch of deals.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>
#include <nlohmann/json.hpp>

#include "SolveOptions.h"
#include "game/SolverBridge.h"
#include "solver/Batch.h"
#include "solver/PlayerView.h"
#include "solver/Solver.h"

namespace {

// A stock action has no card or target to report, so it becomes {"stock": true}; any other step
// becomes an object with "card" and "to". The nested braces matter: the JSON library turns a list
// of pairs that each start with a string into an object.
nlohmann::json stepJson(const solver::Step& step) {
    if (step.stock) return {{"stock", true}};
    return {{"card", SolverBridge::cardName(step.card)}, {"to", SolverBridge::targetName(step.to)}};
}

// The text twin of stepJson. A step contains no spaces of its own making, as callers separate
// steps with them.
std::string stepText(const solver::Step& step) {
    if (step.stock) return "stock";
    return SolverBridge::cardName(step.card) + ">" + SolverBridge::targetName(step.to);
}

// Keeps the order of the steps. Starting from an explicit array makes an empty line come out as []
// instead of null.
nlohmann::json lineJson(const std::vector<solver::Step>& steps) {
    nlohmann::json line = nlohmann::json::array();
    for (const solver::Step& s : steps) line.push_back(stepJson(s));
    return line;
}

nlohmann::json shareJson(const solver::Share& s) {
    return {{"share", s.fraction}, {"low", s.low()}, {"high", s.high()}};
}

// An explicit deal wins over a seed. With no deal given, the seed must be set, because it is
// dereferenced unchecked; batch runs don't come through here.
std::string dealCode(const SolveOptions& o) { return o.deal ? *o.deal : SolverBridge::dealCodeForSeed(*o.seed); }

// The exit status is 0 whatever the verdict, so scripts must read the verdict from the output.
int solveOne(const SolveOptions& o, const solver::Limits& limits) {
    const std::string code = dealCode(o);
    const solver::Table table = SolverBridge::tableForDeal(code, o.draw, o.vegas);
    solver::Solver solver;
    const solver::Result r = solver.solve(table, limits);
    if (o.json) {
        // dump() without an indent keeps the result on one line. The deal code is included even
        // when the run was started from a seed, so the same deal can be named directly later.
        std::cout << nlohmann::json{{"verdict", solver::verdictName(r.verdict)},
                                    {"view", "thoughtful"},
                                    {"deal", code},
                                    {"line", lineJson(r.line)},
                                    {"nodes", r.nodes},
                                    {"milliseconds", r.milliseconds},
                                    {"tableBytes", r.tableBytes}}
                         .dump()
                  << "\n";
        return 0;
    }
    std::cout << "verdict: " << solver::verdictName(r.verdict) << "\n";
    // Only a win prints its line in text, whereas the JSON above carries the line for every
    // verdict.
    if (r.verdict == solver::Verdict::won) {
        std::cout << "line (" << r.line.size() << " actions):";
        for (const solver::Step& s : r.line) std::cout << " " << stepText(s);
        std::cout << "\n";
    }
    // The cast matches %llu exactly, whatever integer type the node count has.
    std::printf("nodes: %llu\ntime: %.3f ms\n", static_cast<unsigned long long>(r.nodes), r.milliseconds);
    return 0;
}

nlohmann::json playerJson(const std::string& code, const solver::PlayerResult& r) {
    // Stays null when there is no first move, so the "firstMove" key is present either way.
    nlohmann::json first = nullptr;
    if (r.firstMove)
        first = {{"step", stepJson(r.firstMove->step)},
                 {"wins", r.firstMove->wins},
                 {"share", shareJson(r.firstMove->share)}};
    return {{"verdict", solver::verdictName(r.verdict)},
            {"view", "player"},
            {"deal", code},
            {"line", lineJson(r.line)},
            {"nodes", r.nodes},
            {"milliseconds", r.milliseconds},
            {"unseen", r.unseen},
            {"arrangements", r.arrangements},
            {"exhaustive", r.exhaustive},
            {"stopped", r.stopped},
            {"samples", {{"searched", r.searched}, {"won", r.won}, {"lost", r.lost}, {"unknown", r.unknown}}},
            {"share", shareJson(r.share)},
            {"firstMove", first}};
}

void printPlayer(const solver::PlayerResult& r) {
    // %.4g keeps huge counts short: 51090942171709440000 prints as 5.109e+19.
    std::printf("view: player, %d unseen cards, %.4g arrangements\n", r.unseen, r.arrangements);
    std::printf("verdict: %s%s\n", solver::verdictName(r.verdict), r.exhaustive ? " (every arrangement searched)" : "");
    std::printf("arrangements searched: %d (won %d, lost %d, unknown %d)\n", r.searched, r.won, r.lost, r.unknown);
    std::printf("share won: %.3f %% (95 %%: %.3f .. %.3f %%)\n", 100 * r.share.fraction, 100 * r.share.low(),
                100 * r.share.high());
    // The wins are counted against the arrangements searched, not against all that exist: 40 wins
    // after 100 searches reads "40 of 100".
    if (r.firstMove)
        std::printf("first move: %s (then %d of %d still won, %.3f %%)\n", stepText(r.firstMove->step).c_str(),
                    r.firstMove->wins, r.searched, 100 * r.firstMove->share.fraction);
    std::printf("nodes: %llu\ntime: %.3f ms\n", static_cast<unsigned long long>(r.nodes), r.milliseconds);
}

int solvePlayer(const SolveOptions& o, const solver::Limits& search) {
    const std::string code = dealCode(o);
    const solver::Table table = SolverBridge::tableForDeal(code, o.draw, o.vegas);
    solver::PlayerLimits limits;
    limits.samples = o.samples;
    limits.seed = o.sampleSeed;
    limits.search = search;
    // hardware_concurrency() may return 0 when the count is unknown, so at least one thread is
    // used. A positive thread option is taken as it stands.
    limits.threads = o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    solver::PlayerView view;
    // A fresh deal: the talon has never been turned over, so no stock card has been seen.
    const solver::PlayerResult r = view.answer(table, false, limits);
    if (o.json) std::cout << playerJson(code, r).dump() << "\n";
    else printPlayer(r);
    return 0;
}

int solveBatch(const SolveOptions& o, const solver::Limits& limits) {
    const auto [first, last] = *o.batch;
    // Both ends count, hence the + 1: seeds 5..14 are 10 deals.
    const int count = static_cast<int>(last - first + 1);
    // Index i stands for seed first + i, so with first = 5, index 3 is seed 8. Each table is built
    // when the batch asks for it.
    const solver::BatchSummary b = solver::runBatch(
        count,
        [&](int i) { return SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(first + i), o.draw, o.vegas); },
        limits, o.threads);
    // Milliseconds become seconds first: 3,000,000 nodes in 1,500 ms give 2,000,000 per second. A
    // total of zero reports 0 instead of dividing by it.
    const double nodesPerSecond = b.totalMs > 0 ? static_cast<double>(b.nodes) / (b.totalMs / 1000.0) : 0;
    if (o.json) {
        // Here "won", "lost" and "unknown" hold share objects, unlike the plain counts under
        // "samples" in playerJson.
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

// Parses the options, builds the limits shared by all modes, then hands over to one of the three
// solve functions, whose return value becomes the exit status.
int main(int argc, char** argv) {
    try {
        // argv + 1 leaves out the program name.
        const SolveOptions o = SolveOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (o.help) {
            std::cout << SolveOptions::usage();
            return 0;
        }
        solver::Limits limits;
        limits.milliseconds = o.limitMs;
        limits.nodes = o.limitNodes;
        // Shifting by 20 turns megabytes into bytes: 256 becomes 268,435,456. The cast comes first
        // so that the shift is done in the type of the limit.
        limits.tableBytes = static_cast<std::size_t>(o.tableMegabytes) << 20;
        // A batch is tested first, so playerView has no say once a range of seeds is given.
        if (o.batch) return solveBatch(o, limits);
        return o.playerView ? solvePlayer(o, limits) : solveOne(o, limits);
    } catch (const std::invalid_argument& e) {
        // Errors and the usage that follows them go to stderr with status 2, which keeps stdout
        // free for results; requested help goes to stdout with status 0.
        std::cerr << "solitaire-solve: " << e.what() << "\n" << SolveOptions::usage();
        return 2;
    }
}
