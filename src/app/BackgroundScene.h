// The start screen while no game scene exists: the table background alone, covering the view at any size.
#pragma once

#include <memory>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

std::unique_ptr<engine::Scene> makeBackgroundScene(engine::Engine& engine);
// Sizes the background to cover the camera's view without stretching; called every frame, so it follows resizes.
void fitBackground(engine::Engine& engine);

}  // namespace app
