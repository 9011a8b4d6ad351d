// The toast: a short message on the interface's toast label that fades in, holds and fades out on game time.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
class SceneObject;
}

class Toast {
public:
    static constexpr float fadeTime = 0.5f;

    // Enables `label` with `text` and takes the run's first step with this frame's game-time step, as a
    // sequence started in the middle of a frame does.
    void start(engine::SceneObject& label, std::string text, float duration, float deltaTime, long frame);
    // One step of every run; a run started during `frame` has already taken this frame's step.
    void step(float deltaTime, long frame);
    bool running() const { return !runs_.empty(); }

private:
    enum class Phase { fadeIn, hold, fadeOut, done };
    struct Run {
        engine::SceneObject* label;
        engine::Color savedColor;
        float duration;
        long startFrame;
        Phase phase = Phase::fadeIn;
        float counter = 0.0f;
    };
    // Runs the run's phases until one waits for the next frame.
    static void advance(Run& run, float deltaTime);
    // One frame of a fade: black text whose alpha runs from 0 to 1 (in) or 1 to 0 (out). False once it is over.
    static bool fadeInAndOut(engine::SceneObject& targetText, bool fadeIn, float duration, float& counter,
                             float deltaTime);

    std::vector<Run> runs_;
};
