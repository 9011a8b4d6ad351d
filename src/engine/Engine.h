// The frame loop and the services it owns: clocks, timed steps, tweens, resources, camera, input, audio,
// preferences, scenes and drawing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/FontFiles.h"
#include "engine/FrameSignature.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SystemServices.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"

namespace engine {

// A quad of the world with the depth it is sorted by (larger z lies further back).
struct DepthQuad {
    float depth;
    DrawQuad quad;
};

struct EngineOptions {
    std::string assetDir;
    // The game's private data folder: preferences and saved game live here.
    std::string dataDir;
    std::string preferencesFile = "preferences.json";
};

class Engine {
public:
    // `backend` may be null: nothing is drawn, pictures are empty and sound is silent (pure logic runs).
    Engine(std::unique_ptr<Backend> backend, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Resources& resources() { return *resources_; }
    Camera& camera() { return camera_; }
    Input& input() { return input_; }
    AudioSource& audio() { return *audio_; }
    PreferenceStore& preferences() { return *preferences_; }
    SceneLoader& sceneLoader() { return *loader_; }
    ConfirmationDialog& confirmation() { return *confirmation_; }
    Backend* backend() { return backend_.get(); }
    const DeviceInfo& device() const { return device_; }
    // Stands in for the device the backend reported (tests of another model or language).
    void setDevice(const DeviceInfo& device) { device_ = device; }
    const EngineOptions& options() const { return options_; }
    // The faces of the interface's and the world's texts.
    const FontFiles& fonts() const { return fonts_; }

    // The world outside: downloads (moved on at the start of every frame), addresses, sharing, notifications.
    void setSystemServices(SystemServices services);
    WebClient& web() { return *system_.web; }
    UrlOpener& urls() { return *system_.urls; }
    ShareSheet& shareSheet() { return *system_.share; }
    NotificationService& notifications() { return *system_.notifications; }

    // Scenes. Objects moved under persistentRoot() survive scene changes.
    Scene& scene() { return *scene_; }
    void setScene(std::unique_ptr<Scene> scene);
    void loadScene(const std::string& name);
    // Loads the scene once this frame's steps are done, so the objects asking for it finish their step first.
    void loadSceneAtEndOfFrame(const std::string& name) { sceneAtEndOfFrame_ = name; }
    SceneLoader::Pending* loadSceneAsync(const std::string& name);
    // The background load in progress; null once its scene is active.
    SceneLoader::Pending* pendingSceneLoad() { return pendingLoad_.get(); }
    // Listeners hear of every scene that becomes the current one, right after the switch.
    void onSceneActivated(std::function<void(Scene&)> listener) { sceneListeners_.push_back(std::move(listener)); }
    SceneObject& persistentRoot() { return persistent_->root(); }
    Scene& persistentScene() { return *persistent_; }

    // The frame loop.
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    double frameStep() const { return 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : 60); }
    void pushEvent(const InputEvent& event) { queued_.push_back(event); }
    // Runs one frame of `realStep` seconds: events, frame callbacks, timed steps, tweens, drawing.
    void runFrame(double realStep, bool draw = true);
    // A frame that an idle window slept through: the game runs it as any other, with no new events and
    // nothing drawn, so game logic sees the same frames whether the window slept or not.
    void runSleptFrame(double realStep);
    // Draws the frame unless it is exactly what the screen shows already. True when it drew.
    bool drawIfChanged();

    // Real seconds the loop may sleep before a frame can change anything: 0 while a tween runs, a finger is
    // down, events, a scene load or a download are waiting; otherwise the time to the next timed step or to the
    // soonest wake-up a wake source asks for (infinity when nothing is due).
    double idleTime() const;
    // A wake source answers how many real seconds may pass before its owner needs a frame; for work that
    // runs frame by frame without a tween or a timed step (a fade counted per frame, a clock on screen).
    int addWakeSource(std::function<double()> source);
    void removeWakeSource(int handle);
    int addFrameCallback(std::function<void()> callback);
    void removeFrameCallback(int handle);
    // Extra drawing after the world, e.g. the interface.
    void setOverlay(std::function<void(DrawList&)> overlay) { overlay_ = std::move(overlay); }
    // Drawing in the world that is no object of a scene (the shadow under a lifted card): asked for its quads
    // as each frame is drawn, so it follows what moved in that frame, and sorted with the scene's sprites. It
    // answers false once it has nothing more to draw and is then removed; an ended handle is ignored.
    using WorldDrawing = std::function<bool(std::vector<DepthQuad>&)>;
    int addWorldDrawing(WorldDrawing drawing);
    void removeWorldDrawing(int handle) { worldDrawings_.erase(handle); }

    // Application events.
    // The keys pressed this frame, in the order they came.
    const std::vector<KeyPress>& keysPressed() const { return keys_; }
    bool backPressed() const;
    // Takes this frame's key presses away from the callbacks that run after the caller (an ad in front).
    void consumeKeys() { keys_.clear(); }
    void onPause(std::function<void()> listener) { pauseListeners_.push_back(std::move(listener)); }
    void onResume(std::function<void()> listener) { resumeListeners_.push_back(std::move(listener)); }
    void onQuit(std::function<void()> listener) { quitListeners_.push_back(std::move(listener)); }
    bool paused() const { return paused_; }
    // Ends the application after this frame; quit listeners run once.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Drawing.
    DrawList buildDrawList();
    bool saveScreenshot(const std::string& file);

private:
    void processEvents(bool poll);
    void step(double realStep, bool poll);
    void dispatch(const InputEvent& event);
    void bindScene();

    EngineOptions options_;
    std::unique_ptr<Backend> backend_;
    DeviceInfo device_;
    FontFiles fonts_;
    Clock clock_;
    Timers timers_;
    Tweens tweens_;
    Camera camera_;
    Input input_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AudioSource> audio_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<SceneLoader> loader_;
    SystemServices system_;
    std::unique_ptr<ConfirmationDialog> confirmation_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneLoader::Pending> pendingLoad_;
    std::string sceneAtEndOfFrame_;
    std::vector<std::function<void(Scene&)>> sceneListeners_;
    int sceneListener_ = 0;
    int persistentListener_ = 0;

    std::vector<InputEvent> queued_;
    std::vector<KeyPress> keys_;
    std::map<int, std::function<void()>> frameCallbacks_;
    std::map<int, std::function<double()>> wakeSources_;
    std::map<int, WorldDrawing> worldDrawings_;
    // What the screen shows, so an unchanged frame is not drawn again.
    std::optional<FrameSignature> shown_;
    int nextCallback_ = 1;
    std::function<void(DrawList&)> overlay_;
    std::vector<std::function<void()>> pauseListeners_;
    std::vector<std::function<void()>> resumeListeners_;
    std::vector<std::function<void()>> quitListeners_;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool resizedThisFrame_ = false;
};

}  // namespace engine
