// Makes the start-up and advertising controllers known to the scene files: "maxMediationController" (with its
// ad units), "splashScreen" and "loadingManager".
#pragma once

namespace engine {
class Engine;
class AdMediation;
class Analytics;
}  // namespace engine

namespace app {

// `mediation` and `analytics` must outlive every scene the engine builds.
void registerStartupComponents(engine::Engine& engine, engine::AdMediation& mediation, engine::Analytics& analytics);

}  // namespace app
