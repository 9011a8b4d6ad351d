// Sounds.h — the eight sound effects, synthesised: short, soft and never harsh.
#pragma once

#include <string>
#include <vector>

struct SoundEffect {
    std::string file;  // name under Sounds/
    std::vector<float> (*synthesise)();
};

const std::vector<SoundEffect>& soundEffects();
