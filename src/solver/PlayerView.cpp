#include "solver/PlayerView.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "solver/TableStep.h"
#include "solver/Unseen.h"
#include "solver/WinProof.h"

namespace solver {

namespace {

using Clock = std::chrono::steady_clock;

std::uint64_t sampleSeed(std::uint64_t seed, int index) {
    return seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index);
}

// The arrangements an answer searches: all of them, or samples drawn from its seed. Each is made again when it is
// needed, so that many samples take little memory.
struct Arrangements {
    const Unseen& unseen;
    bool all;
    std::uint64_t seed;

    Table at(int i) const {
        return all ? unseen.arrangement(static_cast<std::uint64_t>(i)) : unseen.sample(sampleSeed(seed, i));
    }
};

// How one arrangement's search ended; nothing when the answer was stopped before it did.
struct Trial {
    std::optional<Verdict> verdict;
    // The first action of its winning line.
    std::optional<Step> first;

    bool won() const { return verdict == Verdict::won; }
};

// The searches of one answer: the limits each gets, the threads they run on, and when the answer stops.
class Run {
public:
    Run(const PlayerLimits& limits, std::vector<std::unique_ptr<Solver>>& solvers)
        : limits_(limits), solvers_(solvers), started_(Clock::now()) {
        const int threads = std::max(limits.threads, 1);
        while (static_cast<int>(solvers_.size()) < threads) solvers_.push_back(std::make_unique<Solver>());
    }

    // Runs task(i, solver) for every i from 0 to count - 1 on the answer's threads, until the answer stops.
    void forEach(int count, const std::function<void(int, Solver&)>& task) {
        std::atomic<int> next{0};
        auto work = [&](Solver& solver) {
            for (int i = next++; i < count; i = next++) {
                if (stopping()) {
                    stopped_ = true;
                    return;
                }
                task(i, solver);
            }
        };
        const int threads = std::min(std::max(limits_.threads, 1), std::max(count, 1));
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t) workers.emplace_back(work, std::ref(*solvers_[t]));
        work(*solvers_[0]);
        for (std::thread& w : workers) w.join();
    }

    // The search of `table`, or nothing when the answer was stopped before it ended.
    std::optional<Result> solve(Solver& solver, const Table& table) {
        if (stopping()) return cutShort();
        Limits limits = limits_.search;
        limits.cancel = limits_.cancel;
        if (limits_.milliseconds > 0) {
            const double left = limits_.milliseconds - elapsed();
            limits.milliseconds = limits.milliseconds > 0 ? std::min(limits.milliseconds, left) : left;
        }
        Result r = solver.solve(table, limits);
        nodes_ += r.nodes;
        if (r.verdict == Verdict::unknown && stopping()) return cutShort();
        return r;
    }

    double elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - started_).count(); }
    bool stopped() const { return stopped_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    bool stopping() const {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return true;
        return limits_.milliseconds > 0 && elapsed() >= limits_.milliseconds;
    }
    std::optional<Result> cutShort() {
        stopped_ = true;
        return std::nullopt;
    }

    const PlayerLimits& limits_;
    std::vector<std::unique_ptr<Solver>>& solvers_;
    Clock::time_point started_;
    std::atomic<std::uint64_t> nodes_{0};
    std::atomic<bool> stopped_{false};
};

void tally(const std::vector<Trial>& trials, PlayerResult& out) {
    for (const Trial& t : trials) {
        if (!t.verdict) continue;
        ++out.searched;
        const Verdict v = *t.verdict;
        ++(v == Verdict::won ? out.won : v == Verdict::lost ? out.lost : out.unknown);
    }
    out.share = shareOf(out.won, out.searched);
}

// Exact verdicts: one arrangement that counts is the table itself in effect; all of them lost is a loss; all of
// them won is a win when one way to play is proven to win them all.
// `line`: the only arrangement's, when there is one.
void judge(Run& run, Solver& solver, const Table& table, bool stockSeen, const std::vector<Trial>& trials,
           const Arrangements& arrangements, std::vector<Step> line, PlayerResult& out) {
    out.exhaustive = arrangements.all && out.searched == static_cast<int>(trials.size());
    if (!out.exhaustive) return;
    if (out.arrangements == 1) {
        out.verdict = *trials.front().verdict;
        if (arrangements.at(0) == table) out.line = std::move(line);
    } else if (out.lost == out.searched) {
        out.verdict = Verdict::lost;
    } else if (out.won == out.searched) {
        WinProof proof([&](const Table& t) { return run.solve(solver, t); }, 4 * out.searched, out.arrangements);
        if (proof.proven(table, stockSeen)) out.verdict = Verdict::won;
    }
}

// The first actions of winning lines, commonest first (ties in the order the arrangements came), at most `most`.
std::vector<Step> commonestFirsts(const std::vector<Trial>& trials, int most) {
    std::vector<std::pair<Step, int>> counts;
    for (const Trial& t : trials) {
        if (!t.first) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == *t.first; });
        if (it == counts.end()) counts.emplace_back(*t.first, 1);
        else ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Step> out;
    for (const auto& c : counts)
        if (static_cast<int>(out.size()) < most) out.push_back(c.first);
    return out;
}

// Whether `arrangement`, won with another first action, can still be won once `step` is played first.
bool winsAfter(Run& run, Solver& solver, Table arrangement, const Step& step) {
    if (!playStep(arrangement, step)) return false;
    const std::optional<Result> r = run.solve(solver, arrangement);
    return r && r->verdict == Verdict::won;
}

// Of the commonest first moves of winning lines, the one that leaves the most arrangements winnable (ties to the
// commoner).
std::optional<FirstMove> bestFirstMove(Run& run, const std::vector<Trial>& trials, const Arrangements& arrangements,
                                       int searched, int tried) {
    const std::vector<Step> candidates = commonestFirsts(trials, std::max(tried, 1));
    if (candidates.empty()) return std::nullopt;
    const std::size_t n = trials.size();
    std::vector<std::vector<char>> wins(candidates.size(), std::vector<char>(n));
    // Jobs c * n + i: candidate c tried on trial i, won with another first action.
    std::vector<std::size_t> jobs;
    for (std::size_t c = 0; c < candidates.size(); ++c)
        for (std::size_t i = 0; i < n; ++i) {
            if (trials[i].first == candidates[c]) wins[c][i] = 1;
            else if (trials[i].won()) jobs.push_back(c * n + i);
        }
    run.forEach(static_cast<int>(jobs.size()), [&](int j, Solver& solver) {
        const std::size_t c = jobs[j] / n, i = jobs[j] % n;
        wins[c][i] = winsAfter(run, solver, arrangements.at(static_cast<int>(i)), candidates[c]);
    });
    FirstMove best;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const int w = static_cast<int>(std::count(wins[c].begin(), wins[c].end(), 1));
        // Of moves that keep as many, a card's tells the player more than a touch on the stock, which can come later.
        const bool better = w > best.wins || (w == best.wins && best.step.stock && !candidates[c].stock);
        if (c == 0 || better) best = {candidates[c], w, {}};
    }
    best.share = shareOf(best.wins, searched);
    return best;
}

}  // namespace

PlayerResult PlayerView::answer(const Table& table, bool stockSeen, const PlayerLimits& limits) {
    Run run(limits, solvers_);
    const Unseen unseen(table, stockSeen);
    PlayerResult result;
    result.unseen = unseen.count();
    result.arrangements = unseen.arrangements();
    const int samples = std::max(limits.samples, 1);
    const Arrangements arrangements{unseen, result.arrangements <= samples, limits.seed};
    std::vector<Trial> trials(arrangements.all ? static_cast<std::size_t>(result.arrangements)
                                               : static_cast<std::size_t>(samples));
    std::vector<Step> onlyLine;
    run.forEach(static_cast<int>(trials.size()), [&](int i, Solver& solver) {
        const std::optional<Result> r = run.solve(solver, arrangements.at(i));
        if (!r) return;
        trials[i].verdict = r->verdict;
        if (r->verdict == Verdict::won && !r->line.empty()) trials[i].first = r->line.front();
        if (result.arrangements == 1) onlyLine = r->line;
    });
    tally(trials, result);
    judge(run, *solvers_.front(), table, stockSeen, trials, arrangements, std::move(onlyLine), result);
    result.firstMove = bestFirstMove(run, trials, arrangements, result.searched, limits.firstMovesTried);
    result.stopped = run.stopped();
    result.nodes = run.nodes();
    result.milliseconds = run.elapsed();
    return result;
}

}  // namespace solver
