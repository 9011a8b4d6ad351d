// The interface service of a running engine: registers the interface components with the scene loader,
// takes the pointer before the table, draws the canvases after the world and runs their per-frame steps.
// Elements are found and changed through Elements.h.
#pragma once

#include "engine/TouchHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Engine;
class SceneObject;
struct DrawList;
}  // namespace engine

namespace engine::ui {

class UiRoot : public PointerLayer {
public:
    // Create it before loading a scene with an interface, and destroy it before the engine.
    explicit UiRoot(Engine& engine);
    ~UiRoot() override;
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    // PointerLayer, called by the engine's input.
    bool pointerDown(Vec2 screen) override;
    void pointerMove(Vec2 screen) override;
    void pointerUp(Vec2 screen) override;
    void pointerWheel(Vec2 screen, float notches) override;

    // The frame's passes; the engine calls them through its frame callback and overlay.
    void tick(float realStep);
    void draw(DrawList& list);
    // The topmost touch-target element under a screen point.
    SceneObject* raycast(Vec2 screen);

    EventSystem& events() { return events_; }
    const Fonts& fonts() const { return fonts_; }

private:
    void bindScene();

    Engine& engine_;
    EventSystem events_;
    Fonts fonts_;
    long boundRoot_ = 0;
    int sceneListener_ = 0;
    int persistentListener_ = 0;
    int frameCallback_ = 0;
};

}  // namespace engine::ui
