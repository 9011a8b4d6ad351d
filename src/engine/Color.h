// RGBA colour with components from 0 to 1, as materials, images and texts carry it.
#pragma once

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color& o) const = default;

    // Interface colours are usually given as 0..255 grey levels (236 is the resting bar colour).
    static constexpr Color grey(int level, float alpha = 1.0f) {
        return {level / 255.0f, level / 255.0f, level / 255.0f, alpha};
    }
    static constexpr Color rgb255(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
