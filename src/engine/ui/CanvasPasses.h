// The three walks over a canvas's tree each frame: drawing back to front, finding the touched element
// front to back, and running the per-frame step of shown elements. Inactive subtrees are skipped by all.
#pragma once

#include "engine/Vec3.h"
#include "engine/ui/Graphic.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;

// Appends the canvas's shown elements to the frame's draw list; masks clip their children.
void drawCanvas(const SceneObject& canvasObject, const Canvas& canvas, DrawContext& context);

// The topmost touch-target element under a screen point: skips hidden subtrees, groups that let touches
// through and whatever lies outside an enclosing mask.
SceneObject* raycastCanvas(const SceneObject& canvasObject, const Canvas& canvas, Vec2 screen);

// Runs tick() on every component of the shown elements.
void tickCanvas(SceneObject& canvasObject, float realStep);

}  // namespace engine::ui
