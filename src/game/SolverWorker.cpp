/*
 * Runs solver searches one after another on a thread of its own. Requests enter a queue under the
 * mutex, the thread takes them from the front and searches with the lock released, and finished
 * answers collect until takeAnswers swaps them out. Cancelling removes queued requests of a kind
 * and flags a running one, whose result is then thrown away.
 */
#include "game/SolverWorker.h"

#include <algorithm>

// The thread starts inside the initialiser list, so the members run() uses have to be declared
// before thread_.
SolverWorker::SolverWorker(Search search)
    : search_(std::move(search)), thread_([this](std::stop_token stop) { run(stop); }) {}

SolverWorker::~SolverWorker() {
    {
        // Emptying the queue under the same lock as setting cancel_ matters: run() clears the flag
        // whenever it takes a request.
        std::lock_guard lock(mutex_);
        queue_.clear();
        cancel_ = true;
    }
    thread_.request_stop();
    wake_.notify_all();
}

std::uint64_t SolverWorker::post(Kind kind, solver::Table table, solver::Limits limits) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = enqueue(kind, std::move(table), limits);
    }
    wake_.notify_one();
    return id;
}

void SolverWorker::cancel(Kind kind) {
    std::lock_guard lock(mutex_);
    drop(kind);
}

std::uint64_t SolverWorker::replace(Kind kind, solver::Table table, solver::Limits limits) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        drop(kind);
        id = enqueue(kind, std::move(table), limits);
    }
    wake_.notify_one();
    return id;
}

std::uint64_t SolverWorker::enqueue(Kind kind, solver::Table table, solver::Limits limits) {
    const std::uint64_t id = nextId_++;
    Request request{id, kind, std::move(table), limits};
    // Position searches go ahead of waiting deals but behind earlier positions; a running deal
    // search is not interrupted.
    if (kind == Kind::position) {
        const auto firstDeal = std::find_if(queue_.begin(), queue_.end(),
                                            [](const Request& r) { return r.kind == Kind::deal; });
        queue_.insert(firstDeal, std::move(request));
    } else {
        queue_.push_back(std::move(request));
    }
    return id;
}

// The caller must hold mutex_. If the queue empties while nothing runs, run() will not signal
// idle, so it is done here.
void SolverWorker::drop(Kind kind) {
    std::erase_if(queue_, [kind](const Request& r) { return r.kind == kind; });
    if (running_ && runningKind_ == kind) cancel_ = true;
    if (!running_ && queue_.empty()) idle_.notify_all();
}

std::vector<SolverWorker::Answer> SolverWorker::takeAnswers() {
    std::vector<Answer> out;
    std::lock_guard lock(mutex_);
    out.swap(answers_);
    return out;
}

bool SolverWorker::busy() const {
    std::lock_guard lock(mutex_);
    return running_ || !queue_.empty();
}

bool SolverWorker::waitUntilIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return !running_ && queue_.empty(); });
}

solver::Result SolverWorker::search(const Request& request) {
    solver::Limits limits = request.limits;
    limits.cancel = &cancel_;
    return search_ ? search_(request.table, limits) : solver_.solve(request.table, limits);
}

void SolverWorker::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        // Wakes for a request or for a stop, so the stop has to be tested before the queue is
        // touched.
        wake_.wait(lock, stop, [this] { return !queue_.empty(); });
        if (stop.stop_requested()) return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        runningKind_ = request.kind;
        cancel_ = false;
        // Released during the search so that post, cancel and takeAnswers do not wait for the
        // solver.
        lock.unlock();
        solver::Result result = search(request);
        lock.lock();
        running_ = false;
        // A cancelled search is not wanted any more, whatever it found.
        if (!cancel_) answers_.push_back({request.id, request.kind, std::move(result)});
        cancel_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}
