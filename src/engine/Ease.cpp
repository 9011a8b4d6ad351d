/*
 * Runs the matching tweeny curve from 0 to 1, so the result is a factor the caller applies to its
 * own range.
 */
#include "engine/Ease.h"

#include <cstdint>  // tweeny uses uint16_t without including it
#include <tweeny/easing.h>

namespace engine {

float applyEase(Ease ease, float t) {
    using tweeny::easing;
    switch (ease) {
    case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::OutQuint: return easing::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enumeration, which then moves linearly.
    return t;
}

}  // namespace engine
