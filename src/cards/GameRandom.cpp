#include "cards/GameRandom.h"

#include <chrono>
#include <stdexcept>

int GameRandom::below(int n) {
    if (n <= 0) throw std::invalid_argument("GameRandom::below needs a positive bound");
    // Rejection keeps every value equally likely: draws from the incomplete top block are thrown away.
    const std::uint32_t bound = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % bound + 1) % bound;
    std::uint32_t draw;
    do draw = static_cast<std::uint32_t>(engine_());
    while (draw > limit);
    return static_cast<int>(draw % bound);
}

void GameRandom::reseed(std::uint64_t seed) {
    seed_ = seed;
    // Both halves of the seed count; the seed sequence's mixing is fixed by the language standard.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

std::uint64_t GameRandom::clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
