// BackJobs.h — the jobs that write the eighteen card backs in both qualities.
#pragma once

#include "Job.h"

#include <filesystem>

void addBackJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
