// Points that rise from where they were earned and fade away: a world text that moves up in game time, loses its
// alpha at a steady rate and removes its object once it is invisible.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {
class Engine;
class SceneObject;
class WorldText;
}  // namespace engine

namespace ui {

class RisingText : public engine::Component {
public:
    // What a rising text does on its own: one unit a second for two seconds.
    static constexpr engine::Vec3 startVelocity{0.0f, 1.0f, 0.0f};
    static constexpr float startLifeLoss = 0.5f;

    // The object must carry a WorldText; the rising text starts on its first frame.
    explicit RisingText(engine::Engine& engine, engine::Color color = {});
    ~RisingText() override;
    RisingText(const RisingText&) = delete;
    RisingText& operator=(const RisingText&) = delete;

    // Makes an object under `parent` at `position` showing `points`, started at once and rising `riseSpeed`
    // units a second for `duration` seconds.
    static RisingText& spawn(engine::Engine& engine, engine::SceneObject& parent, const engine::Vec3& position,
                             int points, float duration, float riseSpeed);

    // Shows `points` and sets the rise and the life; before the first frame the start values win.
    void setup(int points, float duration, float riseSpeed);

    float alpha() const { return alpha_; }
    const engine::Vec3& velocity() const { return velocity_; }
    float lifeLoss() const { return lifeLoss_; }
    bool started() const { return started_; }

private:
    void start();
    void update();

    engine::Engine& engine_;
    engine::Color color_;
    engine::Vec3 velocity_{};
    float alpha_ = 0.0f;
    float lifeLoss_ = 0.0f;
    bool started_ = false;
    int frameCallback_ = 0;
    int wakeSource_ = 0;
};

}  // namespace ui
