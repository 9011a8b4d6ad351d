// Teaches the scene loader the interface components ("rect", "image", "text", "button", "toggle",
// "toggleGroup", "switch", "scrollView", "scrollbar", "canvasGroup", "mask", "canvas"), so scene files
// describe the interface tree next to the world objects.
#pragma once

namespace engine {
class Camera;
class SceneLoader;
class Tweens;
}  // namespace engine

namespace engine::ui {

// Field names of each component are listed in ComponentFactories.cpp; an unknown field is an error
// naming the object, so a typing slip in a scene file does not pass unnoticed.
void registerInterfaceComponents(SceneLoader& loader, Tweens& tweens, const Camera& camera);

}  // namespace engine::ui
