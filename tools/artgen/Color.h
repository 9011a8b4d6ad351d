// Color.h — RGBA colours of the art generator and the mixing the drawings rely on.
#pragma once

#include <cstdint>

// Holds a colour with separate, not premultiplied, alpha and derives new colours without changing
// the original. Nothing is clamped, so scaled() can exceed 1 and pixel writers have to limit the
// result.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The target takes this colour's own alpha, so mixing towards white changes only r, g and b.
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    constexpr Color scaled(double k) const { return {r * k, g * k, b * k, a}; }
};

namespace colors {
inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color black = Color::hex(0x000000);
inline constexpr Color transparent = {0, 0, 0, 0};
}  // namespace colors
