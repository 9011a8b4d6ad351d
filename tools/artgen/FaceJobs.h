// FaceJobs.h — the jobs that write every card face of both qualities.
#pragma once

#include "Job.h"

#include <filesystem>

void addFaceJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
