// Job.h — one picture or sound to produce, and the pool that runs them on all cores.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Job {
    std::string name;
    std::function<void()> run;
};

// Runs every job on `threads` threads; returns one message per failed job.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads);
