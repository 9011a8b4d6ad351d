/*
 * Drives the load of the game scene from a callback run by the engine's frames. The first frame in
 * which the owner's scene is current starts the load, and loadingStep then polls it until none is
 * pending. play leads to the same load by way of an app-open ad, with playStep polling for the ad;
 * waiting_ and loading_ tell the callback which of the two to run.
 */
#include "startup/LoadingManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/LocaleCountry.h"

namespace {

constexpr float activationProgress = 0.9f;

constexpr std::array<const char*, 28> europeanUnion{"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                                    "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                                    "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

}  // namespace

LoadingManager::LoadingManager(engine::Engine& engine) : engine_(engine) {
    frameCallback_ = engine_.addFrameCallback([this] {
        // The callback is registered with the engine, not the scene, so frames of another scene
        // are passed over.
        if (!owner() || owner()->scene() != &engine_.scene()) return;
        if (!started_) {
            started_ = true;
            LoadGameScene();
        }
        if (waiting_) playStep();
        if (loading_) loadingStep();
    });
}

LoadingManager::~LoadingManager() { engine_.removeFrameCallback(frameCallback_); }

void LoadingManager::LoadGameScene() {
    // A second call during a load, from play for example, must not start another.
    if (loading_) return;
    if (!loadingFill) {
        if (engine::SceneObject* bar = engine_.scene().find("Canvas/LoadingBar/Fill"))
            loadingFill = bar->getComponent<engine::ui::Image>();
    }
    try {
        engine::SceneLoader::Pending* pending = engine_.loadSceneAsync(gameScene);
        pending->allowActivation = false;
        loading_ = true;
        loadingStep();
    } catch (const std::exception& e) {
        engine::log::error(std::string("The game scene cannot be loaded: ") + e.what());
    }
}

void LoadingManager::loadingStep() {
    engine::SceneLoader::Pending* pending = engine_.pendingSceneLoad();
    // With no load pending there is nothing left to follow, so the polling stops.
    if (!pending) {
        loading_ = false;
        return;
    }
    if (loadingFill) loadingFill->setFillAmount(pending->progress());
    if (pending->progress() >= activationProgress) {
        if (loadingFill) loadingFill->setFillAmount(1.0f);
        pending->allowActivation = true;
    }
}

void LoadingManager::play() {
    waitedTime_ = 0.0f;
    waiting_ = true;
    playStep();
}

void LoadingManager::playStep() {
    const auto proceed = [this] { LoadGameScene(); };
    if (ShowOpenAdIfReady && isLoadedOpenAds && isLoadedOpenAds()) {
        // Cleared first, so the next frame does not ask for the ad again.
        waiting_ = false;
        ShowOpenAdIfReady([proceed](bool) { proceed(); });
        return;
    }
    waitedTime_ += engine_.clock().deltaTime();
    // At half-second frames six steps reach 3.0, which still waits; the seventh, at 3.5, goes on
    // without an ad.
    if (waitedTime_ <= maxTimeWait) return;
    waiting_ = false;
    proceed();
}

std::string LoadingManager::GetCurrentLocaleID() { return engine::preferredLocaleCountry().value_or("EN"); }

// The match is exact: "FR" is found, "fr" is not.
bool LoadingManager::isEUCountry(const std::string& code) {
    return std::find(europeanUnion.begin(), europeanUnion.end(), code) != europeanUnion.end();
}

// The fallback "EN" is not in the list, so a device that names no country counts as outside.
bool LoadingManager::IsEU() { return isEUCountry(GetCurrentLocaleID()); }
