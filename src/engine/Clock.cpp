/*
 * Moves both times on by one frame; a negative step counts as zero.
 */
#include "engine/Clock.h"

namespace engine {

void Clock::advance(double realStep) {
    if (realStep < 0.0) realStep = 0.0;
    realStep_ = realStep;
    gameStep_ = realStep * timeScale_;
    realTime_ += realStep_;
    gameTime_ += gameStep_;
    ++frames_;
}

}  // namespace engine
