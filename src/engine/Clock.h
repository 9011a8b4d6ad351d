// Game time (scalable, frozen at time scale 0) and real time (never frozen), advanced by the frame loop.
#pragma once

namespace engine {

enum class TimeKind { Game, Real };

class Clock {
public:
    // Runs one frame of `realStep` seconds; game time moves by realStep x timeScale.
    void advance(double realStep);

    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float timeScale() const { return timeScale_; }

    // The step of the current frame.
    float deltaTime() const { return static_cast<float>(gameStep_); }
    float unscaledDeltaTime() const { return static_cast<float>(realStep_); }
    float step(TimeKind kind) const { return kind == TimeKind::Game ? deltaTime() : unscaledDeltaTime(); }

    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    double timeSinceStartup() const { return realTime_; }
    long frameCount() const { return frames_; }

private:
    float timeScale_ = 1.0f;
    double gameStep_ = 0.0;
    double realStep_ = 0.0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    long frames_ = 0;
};

}  // namespace engine
