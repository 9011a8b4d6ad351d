// BackgroundJobs.h — the jobs that write the table backgrounds and their small previews.
#pragma once

#include "Job.h"

#include <filesystem>

void addBackgroundJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
