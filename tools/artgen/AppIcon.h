// AppIcon.h — the game's own icon, shown by the desktop for its window: two fanned cards on the green felt.
#pragma once

#include "Job.h"

#include <filesystem>
#include <vector>

// Writes Textures/Icon/solitaire.png, 256 x 256 pixels.
void addAppIconJob(std::vector<Job>& jobs, const std::filesystem::path& assets);
