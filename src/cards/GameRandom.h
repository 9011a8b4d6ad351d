// The game's one source of chance: a seeded Mersenne twister with its own uniform draw, so a seed gives the
// same deals with any standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed) { reseed(seed); }

    // Uniform in [0, n); n must be positive.
    int below(int n);
    // The game's shuffle of a deck in place: 100 swaps of two places drawn at random.
    template <class T>
    void shuffle(std::vector<T>& deck) {
        const int n = static_cast<int>(deck.size());
        for (int i = 0; i < 100; ++i) {
            const int a = below(n);
            const int b = below(n);
            std::swap(deck[a], deck[b]);
        }
    }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // A seed from the clock, for runs without --seed.
    static std::uint64_t clockSeed();

private:
    std::mt19937 engine_;
    std::uint64_t seed_ = 0;
};
