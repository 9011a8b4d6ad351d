// The splash scene's controller: fills its progress bar over six seconds, then opens the game scene, first
// asking the ad controller for an app-open ad when "is_show_app_open" is set.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Engine;
namespace ui {
class Image;
}
}  // namespace engine

class SplashScreen : public engine::Component {
public:
    static constexpr const char* gameScene = "Game";
    static constexpr float fillSeconds = 6.0f;

    explicit SplashScreen(engine::Engine& engine);
    ~SplashScreen() override;

    engine::ui::Image* loadingFill = nullptr;
    int loadedSceneCor = -1;
    float maxTimeWait = 3.0f;
    // The ad controller's app-open request and its "an app-open ad has loaded"; the game opens without an ad
    // while they are unset.
    std::function<void(std::function<void(bool)>)> ShowOpenAdIfReady;
    std::function<bool()> isLoadedOpenAds;

    // The app-open routine: the game scene opens once the ad controller answers.
    void play();

private:
    void start();

    engine::Engine& engine_;
    int frameCallback_ = 0;
    bool started_ = false;
};
