// Noise.h — smooth value noise and its fractal sum, the grain of felt, wood and stone.
#pragma once

#include <cstdint>

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // Smoothly varying value in [-1, 1] with features about one unit apart.
    double at(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and `gain` times as strong; about [-1, 1].
    double fractal(double x, double y, int octaves, double gain = 0.5) const;
    // Independent value in [-1, 1] per integer cell: per-pixel grain.
    double cell(std::int64_t x, std::int64_t y) const;

private:
    std::uint32_t seed_;
};
