/*
 * Owns the scenes and services and runs them frame by frame. A step advances the clock, dispatches
 * events, polls the web client, runs callbacks, timers and tweens, then activates waiting scenes
 * and flushes destroyed objects. Drawing is separate: quads from the persistent scene, the current
 * scene and added world drawings are sorted by depth, with the overlay on top. A loop can draw
 * each frame, or draw only on change and sleep for as long as the idle time allows. The backend
 * may be null, which leaves out its events and drawing.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/WorldText.h"

namespace engine {

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : options_(std::move(options)),
      backend_(std::move(backend)),
      fonts_(findFontFiles(options_.assetDir)),
      input_(camera_) {
    if (backend_) device_ = backend_->deviceInfo();
    camera_.setScreen(device_.screenWidth, device_.screenHeight);
    resources_ = std::make_unique<Resources>(backend_.get(), options_.assetDir);
    audio_ = std::make_unique<AudioSource>(backend_ ? backend_->audio() : nullptr, options_.assetDir);
    std::error_code ec;
    if (!options_.dataDir.empty()) std::filesystem::create_directories(options_.dataDir, ec);
    preferences_ = std::make_unique<PreferenceStore>(
        options_.dataDir.empty() ? std::string{} : options_.dataDir + "/" + options_.preferencesFile);
    loader_ = std::make_unique<SceneLoader>(*resources_);
    if (backend_) confirmation_ = backend_->createConfirmationDialog();
    if (!confirmation_) confirmation_ = std::make_unique<PendingConfirmation>();
    persistent_ = std::make_unique<Scene>("Persistent");
    tweens_.watch(*persistent_);
    persistentListener_ = persistent_->addDestroyListener([this](SceneObject& o) { input_.forget(o); });
    // From here on a current scene exists, which the frame code relies on without checking.
    setScene(std::make_unique<Scene>("Empty"));
    setSystemServices({});
}

// Each service left null gets an offline or recording substitute, so later code, such as the web
// poll in each step, needs no null checks.
void Engine::setSystemServices(SystemServices services) {
    if (!services.web) services.web = std::make_unique<OfflineWebClient>();
    if (!services.urls) services.urls = std::make_unique<RecordingUrlOpener>();
    if (!services.share) services.share = std::make_unique<RecordingShareSheet>();
    if (!services.notifications) services.notifications = std::make_unique<RecordingNotifications>();
    system_ = std::move(services);
}

Engine::~Engine() {
    // Scenes go before the services their destruction notices talk to.
    if (scene_) tweens_.unwatch(*scene_);
    tweens_.unwatch(*persistent_);
    scene_.reset();
    persistent_.reset();
}

// The scene must not be null, as binding and the listeners dereference it. The old one is
// unwatched before the assignment destroys it, and listeners run only once the new one is fully
// bound.
void Engine::setScene(std::unique_ptr<Scene> scene) {
    if (scene_) {
        tweens_.unwatch(*scene_);
        scene_->removeDestroyListener(sceneListener_);
    }
    scene_ = std::move(scene);
    bindScene();
    for (auto& listener : sceneListeners_) listener(*scene_);
}

void Engine::bindScene() {
    tweens_.watch(*scene_);
    sceneListener_ = scene_->addDestroyListener([this](SceneObject& o) { input_.forget(o); });
    input_.setWorld(&scene_->root());
}

void Engine::loadScene(const std::string& name) { setScene(loader_->load(name)); }

// The returned pointer is only borrowed: it ends when step() activates the scene or another load
// takes its place.
SceneLoader::Pending* Engine::loadSceneAsync(const std::string& name) {
    pendingLoad_ = loader_->beginLoad(name);
    return pendingLoad_.get();
}

int Engine::addFrameCallback(std::function<void()> callback) {
    // Frame callbacks, wake sources and world drawings draw their handles from this one counter,
    // so a handle given to the wrong remove function does not hit another entry.
    const int handle = nextCallback_++;
    frameCallbacks_.emplace(handle, std::move(callback));
    return handle;
}

void Engine::removeFrameCallback(int handle) { frameCallbacks_.erase(handle); }

bool Engine::backPressed() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyPress& key) { return key.code == KeyPress::back; });
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set before the listeners run, so a listener that calls quit() again returns at once and each
    // is told a single time.
    quitRequested_ = true;
    for (auto& listener : quitListeners_) listener();
}

void Engine::dispatch(const InputEvent& event) {
    using K = InputEvent::Kind;
    switch (event.kind) {
    case K::PointerDown:
    case K::PointerMove:
    case K::PointerUp:
    case K::Wheel: input_.handle(event); break;
    case K::KeyDown: keys_.push_back(event.key); break;
    case K::Resize:
        resizedThisFrame_ = true;
        if (backend_) backend_->resize(event.width, event.height);
        device_.screenWidth = event.width;
        device_.screenHeight = event.height;
        camera_.setScreen(event.width, event.height);
        break;
    case K::Pause:
        // A repeated pause is dropped, as is a resume without a pause, so listeners see the two
        // strictly in turn.
        if (paused_) break;
        paused_ = true;
        for (auto& listener : pauseListeners_) listener();
        break;
    case K::Resume:
        if (!paused_) break;
        paused_ = false;
        for (auto& listener : resumeListeners_) listener();
        break;
    case K::Quit: quit(); break;
    }
}

// Without polling, the last frame's keys are still cleared, but queued events stay for the next
// polled frame. With it, the backend's events go before the queued ones.
void Engine::processEvents(bool poll) {
    keys_.clear();
    input_.beginFrame();
    if (!poll) return;
    std::vector<InputEvent> events;
    if (backend_) events = backend_->pollEvents();
    events.insert(events.end(), queued_.begin(), queued_.end());
    // Emptied before dispatching, so an event queued by a handler waits for the next frame and is
    // not wiped.
    queued_.clear();
    for (const auto& event : events) dispatch(event);
}

void Engine::runFrame(double realStep, bool draw) {
    step(realStep, true);
    if (draw && backend_) backend_->render(buildDrawList());
}

// Lets slept time pass for the clock, callbacks, timers and tweens while leaving events unread for
// the next full frame.
void Engine::runSleptFrame(double realStep) { step(realStep, false); }

bool Engine::drawIfChanged() {
    if (!backend_) return false;
    const DrawList frame = buildDrawList();
    FrameSignature signature(frame);
    // The signature stands for the frame last rendered here; a lost screen forces a redraw even
    // when it matches.
    if (shown_ == signature && !backend_->needsRedraw()) return false;
    backend_->render(frame);
    shown_ = std::move(signature);
    return true;
}

// Gives the seconds the loop may sleep, 0 while something is moving or waiting. With a timer due
// in 2 s and a wake source answering 0.5 the result is 0.5; a negative answer counts as 0.
double Engine::idleTime() const {
    if (tweens_.anyRunning() || input_.isDown() || pendingLoad_ || !queued_.empty() || quitRequested_) return 0.0;
    // A download moves on only when the frame polls it; a sleeping loop would leave it waiting for the next wake.
    if (system_.web->inFlight() > 0) return 0.0;
    double idle = timers_.untilNextDue(clock_);
    for (const auto& [handle, source] : wakeSources_) idle = std::min(idle, std::max(source(), 0.0));
    return idle;
}

int Engine::addWakeSource(std::function<double()> source) {
    const int handle = nextCallback_++;
    wakeSources_.emplace(handle, std::move(source));
    return handle;
}

void Engine::removeWakeSource(int handle) { wakeSources_.erase(handle); }

void Engine::step(double realStep, bool poll) {
    clock_.advance(realStep);
    resizedThisFrame_ = false;
    processEvents(poll);
    system_.web->poll();
    // A new screen size changes what a finger position means on the table until the game has laid it out
    // again; a held card keeps its place for this frame.
    if (!resizedThisFrame_) input_.deliverMoved();
    // Handles are copied first because a callback may add or remove callbacks. One removed by an
    // earlier callback is no longer found and is skipped; one added now first runs in the next
    // frame.
    std::vector<int> handles;
    for (const auto& [handle, callback] : frameCallbacks_) handles.push_back(handle);
    for (int handle : handles) {
        auto it = frameCallbacks_.find(handle);
        if (it != frameCallbacks_.end()) it->second();
    }
    timers_.update(clock_);
    tweens_.update(clock_);
    if (pendingLoad_) {
        loader_->step(*pendingLoad_, 64);
        if (pendingLoad_->readyToActivate()) {
            // The pending load goes first: the new scene's listeners may start another one.
            auto done = std::move(pendingLoad_);
            setScene(done->take());
        }
    }
    // The name is taken out before loading, so a scene listener may ask for another scene, which
    // then waits for the end of the next frame.
    if (!sceneAtEndOfFrame_.empty()) loadScene(std::exchange(sceneAtEndOfFrame_, std::string{}));
    // Comes last, so objects marked for destruction during this step stay in place for the work
    // above.
    persistent_->flushDestroyed();
    scene_->flushDestroyed();
}

int Engine::addWorldDrawing(WorldDrawing drawing) {
    const int handle = nextCallback_++;
    worldDrawings_.emplace(handle, std::move(drawing));
    return handle;
}

namespace {

void addSprite(const SceneObject& node, const Sprite& sprite, const Camera& camera, std::vector<DepthQuad>& out) {
    // No picture at all draws the material's colour; a picture that failed to load draws nothing.
    const Texture* texture = sprite.material().texture();
    if (texture && texture->empty()) return;
    const Matrix4 m = node.worldMatrix();
    // An unrotated sprite faces z = -1 and is drawn; half a turn about y gives +1 and hides it, as
    // does an edge-on 0.
    const Vec3 facing = m.transformVector({0.0f, 0.0f, -1.0f});
    // The camera looks along +z: a quad shows its face while the face points back toward -z.
    if (sprite.cullBackFace() && facing.z >= 0.0f) return;
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawQuad quad;
    quad.texture = texture;
    quad.color = sprite.material().color();
    const auto corners = sprite.screenCorners(m, camera);
    for (int i = 0; i < 4; ++i) quad.corners[i] = {corners[i].x, corners[i].y, uv[i][0], uv[i][1]};
    // The whole quad sorts by its object's own z, even when it is tilted.
    out.push_back({m.translation().z, quad});
}

// A world text always faces the camera, so it is drawn upright at its picture's own pixel size, on whole pixels.
void addText(const SceneObject& node, const WorldText& text, const Camera& camera, Backend& backend,
             const FontFiles& fonts, std::vector<DepthQuad>& out) {
    const float unitsPerPixel = camera.unitsPerPixel();
    if (unitsPerPixel <= 0.0f) return;
    // At the default camera, 1/72 unit per pixel, a text 0.5 units high is asked for at 36 pixels.
    const int pixelSize = static_cast<int>(std::lround(text.height() / unitsPerPixel));
    const Texture* texture = text.picture(backend, fonts, pixelSize);
    if (!texture) return;
    const Vec3 at = node.position();
    const Vec3 centre = camera.worldToScreen(at);
    // Rounding the corner, not the centre, keeps odd sizes sharp: centre 100 with width 25 starts
    // at 87.5, so the text spans 88 to 113.
    const float left = std::round(centre.x - texture->width() * 0.5f);
    const float top = std::round(centre.y - texture->height() * 0.5f);
    const float right = left + static_cast<float>(texture->width());
    const float bottom = top + static_cast<float>(texture->height());
    DrawQuad quad;
    quad.texture = texture;
    quad.color = text.color();
    quad.corners[0] = {left, top, 0, 0};
    quad.corners[1] = {right, top, 1, 0};
    quad.corners[2] = {right, bottom, 1, 1};
    quad.corners[3] = {left, bottom, 0, 1};
    out.push_back({at.z, quad});
}

struct WorldWalk {
    const Camera& camera;
    Backend* backend;
    const FontFiles& fonts;
    std::vector<DepthQuad>& out;

    // An inactive object hides its whole subtree. Parents are added before their children, so at
    // equal depth the stable sort leaves a child on top.
    void visit(const SceneObject& node) const {
        if (!node.activeSelf()) return;
        if (const auto* sprite = node.getComponent<Sprite>(); sprite && sprite->enabled())
            addSprite(node, *sprite, camera, out);
        if (const auto* text = node.getComponent<WorldText>(); text && text->enabled() && backend)
            addText(node, *text, camera, *backend, fonts, out);
        for (const auto& child : node.children()) visit(*child);
    }
};

}  // namespace

DrawList Engine::buildDrawList() {
    std::vector<DepthQuad> world;
    const WorldWalk walk{camera_, backend_.get(), fonts_, world};
    // The persistent scene is walked first, so at equal depth the current scene's quads cover it.
    walk.visit(persistent_->root());
    walk.visit(scene_->root());
    // Each drawing adds its quads here and is dropped once it returns false. It must not add or
    // remove drawings itself, as the container is being walked.
    std::erase_if(worldDrawings_, [&world](auto& entry) { return !entry.second(world); });
    // Back to front: larger z lies further from the viewer.
    std::stable_sort(world.begin(), world.end(),
                     [](const DepthQuad& a, const DepthQuad& b) { return a.depth > b.depth; });
    DrawList list;
    list.quads.reserve(world.size() + 64);
    for (auto& q : world) list.quads.push_back(q.quad);
    // Added after the sort, so the overlay covers the world whatever the depths.
    if (overlay_) overlay_(list);
    return list;
}

bool Engine::saveScreenshot(const std::string& file) {
    if (!backend_) {
        log::error("Screenshot not written: no renderer");
        return false;
    }
    // The backend saves the last rendered frame, so a fresh one is rendered first to show the
    // present state.
    backend_->render(buildDrawList());
    return backend_->saveScreenshot(file);
}

}  // namespace engine
