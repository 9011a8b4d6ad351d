/*
 * Turns integer lattice points into repeatable pseudo-random values and blends them into a smooth
 * field. The same seed and position give the same result, with no stored table or state that
 * changes.
 */
#include "Noise.h"

#include <cmath>

namespace {

std::uint32_t hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ (static_cast<std::uint64_t>(seed) << 32);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a visible crease.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

// The largest hash, 4294967295, divides to 2 and so maps to 1; zero maps to -1.
double ValueNoise::cell(std::int64_t x, std::int64_t y) const { return hash(x, y, seed_) / 2147483647.5 - 1.0; }

double ValueNoise::at(double x, double y) const {
    // Floor rather than a plain cast, which rounds towards zero: -0.3 belongs to cell -1 with
    // fraction 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = cell(ix, iy), b = cell(ix + 1, iy), c = cell(ix, iy + 1), d = cell(ix + 1, iy + 1);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves, double gain) const {
    double sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave is shifted so the lattices of the layers do not line up.
        sum += amplitude * at(x + o * 17.31, y - o * 9.73);
        norm += amplitude;
        amplitude *= gain;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}
