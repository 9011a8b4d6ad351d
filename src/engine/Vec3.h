// Three-component single-precision vector used for world positions, rotations and scales.
#pragma once

#include <cmath>

namespace engine {

// Plain value type: a default-constructed vector is the origin, and the operators return new
// vectors.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Exact comparison of the floats, without tolerance: values that differ only by rounding count
    // as different.
    constexpr bool operator==(const Vec3& o) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }
    // `t` is not clamped: between 0 and 10, 0.25 gives 2.5 and 1.5 runs past the end to 15.
    static constexpr Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vec2& o) const = default;
};

}  // namespace engine
