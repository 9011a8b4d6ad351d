// The game's one source of chance: a seeded Mersenne twister with its own uniform draw, so a seed gives the
// same deals with any standard library.
#pragma once

#include <cstdint>
#include <random>

class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed) { reseed(seed); }

    // Uniform in [0, n); n must be positive.
    int below(int n);
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // A seed from the clock, for runs without --seed.
    static std::uint64_t clockSeed();

private:
    std::mt19937 engine_;
    std::uint64_t seed_ = 0;
};
