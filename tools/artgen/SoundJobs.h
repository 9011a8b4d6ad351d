// SoundJobs.h — the jobs that synthesise and write the sound effects.
#pragma once

#include "Job.h"

#include <filesystem>

void addSoundJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
