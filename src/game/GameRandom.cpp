/*
 * Supplies bounded random numbers from an engine that can be restarted from a known seed, or from
 * one taken off the clock.
 */
#include "game/GameRandom.h"

#include <chrono>
#include <stdexcept>

int GameRandom::below(int n) {
    if (n <= 0) throw std::invalid_argument("GameRandom::below needs a positive bound");
    // Rejection keeps every value equally likely: draws from the incomplete top block are thrown away.
    const std::uint32_t bound = static_cast<std::uint32_t>(n);
    // For n = 10 the limit is 4294967289, so the top six values are redrawn; for n = 8 nothing is.
    const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % bound + 1) % bound;
    std::uint32_t draw;
    do draw = static_cast<std::uint32_t>(engine_());
    while (draw > limit);
    return static_cast<int>(draw % bound);
}

void GameRandom::reseed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

std::uint32_t GameRandom::clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower, so both affect the 32-bit seed.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}
