/*
 * Connects the interface to the engine: the constructor registers callbacks for input, drawing,
 * frames and destroyed objects, and the destructor takes them back. Pointer calls go to the event
 * system, which is given raycast() to find what lies under a point. The pointer, tick and draw
 * methods here call bindScene() first, so a change of scene resets the event system before it is
 * used again.
 */
#include "engine/ui/UiRoot.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPasses.h"
#include "engine/ui/ComponentFactories.h"
#include "engine/ui/Elements.h"

namespace engine::ui {

UiRoot::UiRoot(Engine& engine)
    : engine_(engine), events_([this](Vec2 at) { return raycast(at); }), fonts_(engine.fonts()) {
    registerInterfaceComponents(engine.sceneLoader(), engine.tweens(), engine.camera());
    engine.input().setInterface(this);
    engine.setOverlay([this](DrawList& list) { draw(list); });
    frameCallback_ = engine.addFrameCallback([this] { tick(engine_.clock().unscaledDeltaTime()); });
    // The event system must drop an object as it is destroyed. This covers the persistent scene;
    // bindScene() does the same for each current scene.
    persistentListener_ = engine.persistentScene().addDestroyListener([this](SceneObject& o) { events_.forget(o); });
}

UiRoot::~UiRoot() {
    // The handle belongs to the scene it came from, so it is given back only while that scene is
    // still the current one.
    if (engine_.scene().root().id() == boundRoot_) engine_.scene().removeDestroyListener(sceneListener_);
    engine_.persistentScene().removeDestroyListener(persistentListener_);
    engine_.removeFrameCallback(frameCallback_);
    engine_.setOverlay({});
    engine_.input().setInterface(nullptr);
}

void UiRoot::bindScene() {
    // Object ids are never reused, so a new root id means a new scene (the old one and its listener are gone).
    Scene& scene = engine_.scene();
    if (scene.root().id() == boundRoot_) return;
    events_.reset();
    boundRoot_ = scene.root().id();
    sceneListener_ = scene.addDestroyListener([this](SceneObject& o) { events_.forget(o); });
}

bool UiRoot::pointerDown(Vec2 screen) {
    bindScene();
    return events_.pointerDown(screen);
}

void UiRoot::pointerMove(Vec2 screen) {
    bindScene();
    events_.pointerMove(screen);
}

void UiRoot::pointerUp(Vec2 screen) {
    bindScene();
    events_.pointerUp(screen);
}

SceneObject* UiRoot::raycast(Vec2 screen) {
    const auto all = canvases(engine_);
    // draw() goes through the canvases from first to last, so the last one lies on top and is
    // asked first here.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (SceneObject* hit = raycastCanvas(**it, *(*it)->getComponent<Canvas>(), screen)) return hit;
    return nullptr;
}

void UiRoot::tick(float realStep) {
    bindScene();
    for (SceneObject* canvas : canvases(engine_)) tickCanvas(*canvas, realStep);
}

void UiRoot::draw(DrawList& list) {
    bindScene();
    for (SceneObject* object : canvases(engine_)) {
        const Canvas& canvas = *object->getComponent<Canvas>();
        DrawContext context{list, engine_.backend(), fonts_, canvas.scale()};
        drawCanvas(*object, canvas, context);
    }
}

}  // namespace engine::ui
