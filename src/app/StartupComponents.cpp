/*
 * Registers component factories with the engine's scene loader; each one runs later, when a scene
 * object with that component is built, and so holds the engine by reference. The mediation
 * controller is created with the services passed in and then filled from its JSON. The splash and
 * loading components receive functions that look the controller up at each call, so they keep no
 * pointer to it and can be built before it or without it.
 */
#include "app/StartupComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/MaxMediationController.h"
#include "engine/Engine.h"
#include "startup/LoadingManager.h"
#include "startup/SplashScreen.h"

namespace app {

namespace {

// A key missing from the JSON leaves the controller's own value in place, while a text key that
// holds something other than a string makes the JSON library throw.
void adUnits(MaxMediationController& ads, const nlohmann::json& d) {
    if (!d.is_object()) throw std::runtime_error("maxMediationController needs a JSON object");
    const auto text = [&d](const char* key, std::string& out) {
        if (d.contains(key)) out = d.at(key).get<std::string>();
    };
    text("InterstitialAdUnitId", ads.InterstitialAdUnitId);
    text("RewardedAdUnitId", ads.RewardedAdUnitId);
    text("RewardedInterstitialAdUnitId", ads.RewardedInterstitialAdUnitId);
    text("BannerAdUnitId", ads.BannerAdUnitId);
    text("MRecAdUnitId", ads.MRecAdUnitId);
    text("AppOpenAdUnitId", ads.AppOpenAdUnitId);
    if (d.contains("TypeAdsUse")) ads.TypeAdsUse = static_cast<TypeAdsMax>(d.at("TypeAdsUse").get<int>());
}

// The one ad controller of the run answers; without one the answer is "no ad" at once.
void showOpenAdIfReady(std::function<void(bool)> callback) {
    if (MaxMediationController* ads = MaxMediationController::instance()) ads->ShowOpenAdIfReady(std::move(callback));
    else if (callback) callback(false);
}

}  // namespace

void registerStartupComponents(engine::Engine& engine, engine::AdMediation& mediation, engine::Analytics& analytics) {
    auto& loader = engine.sceneLoader();
    loader.registerComponent(
        "maxMediationController",
        [&engine, &mediation, &analytics](engine::SceneObject& o, const nlohmann::json& d, engine::Resources&) {
            auto* ads = o.addComponent<MaxMediationController>(engine, mediation, analytics);
            // A controller that reports itself destroyed at creation is left unfilled, and its
            // JSON is then not checked either.
            if (!ads->destroyedAtCreation()) adUnits(*ads, d);
        });
    loader.registerComponent("splashScreen",
                             [&engine](engine::SceneObject& o, const nlohmann::json&, engine::Resources&) {
                                 o.addComponent<SplashScreen>(engine)->ShowOpenAdIfReady = showOpenAdIfReady;
                             });
    loader.registerComponent("loadingManager",
                             [&engine](engine::SceneObject& o, const nlohmann::json&, engine::Resources&) {
                                 auto* loading = o.addComponent<LoadingManager>(engine);
                                 loading->ShowOpenAdIfReady = showOpenAdIfReady;
                                 // Evaluated on each call, so the answer follows the controller's
                                 // current state; with no controller it is false.
                                 loading->isLoadedOpenAds = [] {
                                     const MaxMediationController* ads = MaxMediationController::instance();
                                     return ads && ads->isLoadedOpenAds;
                                 };
                             });
}

}  // namespace app
