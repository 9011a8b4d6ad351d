// Makes the start-up and advertising controllers known to the scene files: "maxMediationController" (with its
// ad units), "splashScreen" and "loadingManager".
#pragma once

namespace engine {
class Engine;
}
namespace platform {
class AdMediation;
class Analytics;
}  // namespace platform

namespace startup {

// `mediation` and `analytics` must outlive every scene the engine builds.
void registerStartupComponents(engine::Engine& engine, platform::AdMediation& mediation, platform::Analytics& analytics);

}  // namespace startup
