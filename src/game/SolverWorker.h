// The solver's own thread: searches the tables the frame loop posts, one at a time, and keeps the answers until the
// frame loop collects them; the frame loop never waits for it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "solver/Solver.h"

class SolverWorker {
public:
    // What a request is for: a search of the position in play, or of a deal to come. Cancelling one kind leaves
    // the other's requests alone.
    enum class Kind { position, deal };
    // The search itself, run on the worker thread; the limits it is given carry the worker's cancel flag.
    using Search = std::function<solver::Result(const solver::Table&, const solver::Limits&)>;

    struct Answer {
        std::uint64_t id = 0;
        Kind kind = Kind::position;
        solver::Result result;
    };

    // Without a search of its own, the worker keeps one solver::Solver for all its searches.
    explicit SolverWorker(Search search = {});
    // Stops the search in flight and joins the thread.
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Queues a search and returns its id. Position searches go before every queued deal search.
    std::uint64_t post(Kind kind, solver::Table table, solver::Limits limits);
    // Drops the queued searches of `kind` and stops the one in flight if it is of that kind; none of them answers.
    void cancel(Kind kind);
    // cancel(kind) and post(kind, ...) in one step, so that the worker cannot start a queued search of another kind
    // between the two while the new one is not yet queued.
    std::uint64_t replace(Kind kind, solver::Table table, solver::Limits limits);
    // The answers finished since the last call, oldest first. Never blocks on a search.
    std::vector<Answer> takeAnswers();
    // Whether a search is queued or running.
    bool busy() const;
    // For scripted runs and tests only: blocks until nothing is queued or running, at most `limit`. True when idle.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;

private:
    // Both under the lock.
    std::uint64_t enqueue(Kind kind, solver::Table table, solver::Limits limits);
    void drop(Kind kind);

    struct Request {
        std::uint64_t id = 0;
        Kind kind = Kind::position;
        solver::Table table;
        solver::Limits limits;
    };

    void run(std::stop_token stop);
    solver::Result search(const Request& request);

    Search search_;
    // Lives on the worker thread only when no search was given.
    solver::Solver solver_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    mutable std::condition_variable idle_;
    std::deque<Request> queue_;
    std::vector<Answer> answers_;
    std::uint64_t nextId_ = 1;
    // The request in flight, if any (guarded by mutex_).
    bool running_ = false;
    Kind runningKind_ = Kind::position;
    // Stops the search in flight; set under mutex_, read by the search without it.
    std::atomic<bool> cancel_{false};
    // Last, so the thread starts once everything it reads exists and stops before any of it goes.
    std::jthread thread_;
};
