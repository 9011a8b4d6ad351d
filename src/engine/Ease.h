// The easing curves the game's animations use.
#pragma once

namespace engine {

enum class Ease { Linear, OutQuint, InQuad, InOutQuad, OutBack };

// Maps linear progress t in [0, 1] to eased progress (OutBack overshoots above 1 near the end).
float applyEase(Ease ease, float t);

}  // namespace engine
