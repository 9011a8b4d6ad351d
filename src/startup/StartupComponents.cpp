/*
 * Registers a factory under each component name, which receives the object being built and its
 * JSON data. The factories capture the engine and the services by reference and run after this
 * call has returned. Only the ad controller reads its data; the other two ignore theirs.
 */
#include "startup/StartupComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ads/MaxMediationController.h"
#include "engine/Engine.h"
#include "startup/LoadingManager.h"
#include "startup/SplashScreen.h"

namespace startup {

namespace {

// Copies the settings that are present; a missing key leaves the controller's own value. Data of
// the wrong type throws: a non-object by the check here, a number where text is expected by the
// JSON library.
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

}  // namespace

void registerStartupComponents(engine::Engine& engine, platform::AdMediation& mediation, platform::Analytics& analytics) {
    auto& loader = engine.sceneLoader();
    loader.registerComponent("maxMediationController",
                             [&engine, &mediation, &analytics](engine::SceneObject& o, const nlohmann::json& d,
                                                               engine::Resources&) {
                                 auto* ads = o.addComponent<MaxMediationController>(engine, mediation, analytics);
                                 // A controller destroyed as it was made gets no settings, and its
                                 // data is not checked either.
                                 if (!ads->destroyedAtCreation()) adUnits(*ads, d);
                             });
    loader.registerComponent("splashScreen", [&engine](engine::SceneObject& o, const nlohmann::json&, engine::Resources&) {
        o.addComponent<SplashScreen>(engine);
    });
    loader.registerComponent("loadingManager", [&engine](engine::SceneObject& o, const nlohmann::json&, engine::Resources&) {
        o.addComponent<LoadingManager>(engine);
    });
}

}  // namespace startup
