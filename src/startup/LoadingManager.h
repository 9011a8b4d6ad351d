// The loading scene's controller: loads the game scene in the background with its activation held, lets the
// progress bar follow, and lets the scene in once it is nearly loaded. Also answers the device's country and
// whether it lies in the European Union.
#pragma once

#include <functional>

#include <string>

#include "engine/Component.h"

namespace engine {
class Engine;
namespace ui {
class Image;
}
}  // namespace engine

class LoadingManager : public engine::Component {
public:
    static constexpr const char* gameScene = "game";

    explicit LoadingManager(engine::Engine& engine);
    ~LoadingManager() override;

    engine::ui::Image* loadingFill = nullptr;
    int loadedSceneCor = -1;
    float maxTimeWait = 3.0f;
    // The ad controller's app-open request and its "an app-open ad has loaded"; the game opens without an ad
    // while they are unset.
    std::function<void(std::function<void(bool)>)> ShowOpenAdIfReady;
    std::function<bool()> isLoadedOpenAds;

    // The loading routine; it runs from the scene's first frame.
    void LoadGameScene();
    // Waits up to maxTimeWait seconds for an app-open ad, shows it if one loaded, then loads the game scene.
    void play();

    // The country of the device's locale; "EN" when the desktop names none.
    static std::string GetCurrentLocaleID();
    static bool IsEU();
    static bool isEUCountry(const std::string& code);

private:
    void loadingStep();
    void playStep();

    engine::Engine& engine_;
    int frameCallback_ = 0;
    bool started_ = false;
    bool loading_ = false;
    bool waiting_ = false;
    float waitedTime_ = 0.0f;
};
