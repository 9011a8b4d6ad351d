// UiJobs.h — the jobs that write the interface pictures, pile markers and face previews.
#pragma once

#include "Job.h"

#include <filesystem>

void addUiJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
void addPileJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
void addFacePreviewJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
