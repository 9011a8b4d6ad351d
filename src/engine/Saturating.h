// Counter arithmetic that stops at a limit instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// `value` + `step`, kept within [low, high].
constexpr int addSaturating(int value, int step, int low, int high) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + step;
    return static_cast<int>(std::clamp<std::int64_t>(sum, low, high));
}

}  // namespace engine
