// Shadows.h — the soft shadow a lifted card casts on the table, in three pieces that stack around a run.
#pragma once

#include "Job.h"

#include <filesystem>
#include <vector>

// Writes Textures/Shadows/cardShadowTop, cardShadowMiddle and cardShadowBottom: the upper and lower halves of
// a blurred card-shaped shadow and a thin strip of its middle, which stretches to the length of a run.
void addShadowJobs(std::vector<Job>& jobs, const std::filesystem::path& assets);
