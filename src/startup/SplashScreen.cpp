/*
 * Runs a timed progress bar and then opens the game scene. The frame callback calls start once;
 * the tween it sets up ends either in the scene load or, a frame later, in play, which leaves the
 * load to the ad request's answer.
 */
#include "startup/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "persistence/PreferenceKeys.h"

SplashScreen::SplashScreen(engine::Engine& engine) : engine_(engine) {
    // The controller starts with its scene's first frame, once every object of the scene exists.
    frameCallback_ = engine_.addFrameCallback([this] {
        if (!started_ && owner() && owner()->scene() == &engine_.scene()) start();
    });
}

SplashScreen::~SplashScreen() {
    // The frame callback and the timer both hold this, so neither may run after the component is
    // gone.
    engine_.removeFrameCallback(frameCallback_);
    engine_.timers().cancel(loadedSceneCor);
}

void SplashScreen::start() {
    started_ = true;
    // Read once here; a change while the bar fills has no effect.
    const int showAppOpen = persistence::preferences::isShowAppOpen.read(engine_.preferences());
    if (!loadingFill) {
        if (engine::SceneObject* bar = engine_.scene().find("Canvas/LoadingBar/Fill"))
            loadingFill = bar->getComponent<engine::ui::Image>();
    }
    engine::ui::Image* fill = loadingFill;
    engine::TweenOptions options;
    options.duration = fillSeconds;
    options.time = engine::TimeKind::Game;
    options.onComplete = [this, showAppOpen] {
        if (showAppOpen == 0) {
            engine_.loadSceneAtEndOfFrame(gameScene);
            return;
        }
        engine_.timers().cancel(loadedSceneCor);
        loadedSceneCor = engine_.timers().nextFrame([this] { play(); });
    };
    // Starts from the bar's present fill, so a bar at 0.25 covers the rest in the same time;
    // without a bar the tween still serves as the timer.
    engine_.tweens().value(
        owner(), fill ? fill->fillAmount() : 0.0f, 1.0f,
        [fill](float v) {
            if (fill) fill->setFillAmount(v);
        },
        options);
}

void SplashScreen::play() {
    if (!ShowOpenAdIfReady) {
        engine_.loadSceneAtEndOfFrame(gameScene);
        return;
    }
    // The answer's value is ignored, but the scene opens only once the callback runs: there is no
    // time limit here.
    ShowOpenAdIfReady([this](bool) { engine_.loadSceneAtEndOfFrame(gameScene); });
}
