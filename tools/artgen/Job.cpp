/*
 * Works through a job list with threads that each claim the next index from one atomic counter, so
 * no job runs twice and a slow one does not hold up the others.
 */
#include "Job.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& e) {
                const std::lock_guard lock(failuresMutex);
                failures.push_back(jobs[i].name + ": " + e.what());
            }
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
    // Destroying the jthreads joins them, so failures is complete before it is returned.
    pool.clear();
    return failures;
}
