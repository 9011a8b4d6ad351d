// The frame-time overlay: the smoothed real frame time and its frame rate in one dark blue line across the
// top of the screen, over every scene and dialog; for checking how smoothly the game runs on a machine.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Behaviour.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace ui {

class FPSDisplay : public engine::ui::Behaviour {
public:
    static constexpr engine::Color textColor{0.0f, 0.0f, 0.5f, 1.0f};
    static constexpr const char* lineName = "Frame Times";

    // Builds the overlay as its own canvas under `root` (the persistent root keeps it over every scene),
    // hidden; the camera gives the screen size and outlives the overlay.
    static FPSDisplay& create(engine::SceneObject& root, const engine::Camera& camera);
    // "16.7 ms (60 fps)" for a frame time in seconds.
    static std::string label(float deltaTime);
    // The line's height and font size in screen pixels.
    static int lineHeight(int screenHeight) { return screenHeight * 2 / 100; }

    bool shown() const;
    void setShown(bool shown);
    void toggle() { setShown(!shown()); }
    float deltaTime() const { return deltaTime_; }

    void tick(float realStep) override;

private:
    void layOut();

    // The text line, a child of this component's canvas object; hiding it keeps the smoothing running.
    engine::SceneObject* line_ = nullptr;
    float deltaTime_ = 0.0f;
};

}  // namespace ui
