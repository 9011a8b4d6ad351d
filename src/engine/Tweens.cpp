#include "engine/Tweens.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
template <class T>
T lerpValue(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>) return Color::lerp(a, b, t);
    else if constexpr (std::is_same_v<T, Vec3>) return Vec3::lerp(a, b, t);
    else return a + (b - a) * t;
}
}  // namespace

template <class T>
struct Tweens::PropertyTrack : Tweens::Track {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T from{};
    T to{};
    PropertyTrack(std::function<T()> g, std::function<void(const T&)> s, const T& target)
        : get(std::move(g)), set(std::move(s)), to(target) {}
    void capture() override { from = get(); }
    void apply(float t) override { set(lerpValue(from, to, t)); }
};

struct Tweens::ValueTrack : Tweens::Track {
    float from;
    float to;
    std::function<void(float)> set;
    ValueTrack(float f, float t, std::function<void(float)> s) : from(f), to(t), set(std::move(s)) {}
    void capture() override {}
    void apply(float t) override { set(from + (to - from) * t); }
};

Tweens::~Tweens() {
    for (auto& [scene, listener] : watched_) scene->removeDestroyListener(listener);
}

void Tweens::watch(Scene& scene) {
    watched_.emplace_back(&scene, scene.addDestroyListener([this](SceneObject& o) { cancelAll(o); }));
}

void Tweens::unwatch(Scene& scene) {
    std::erase_if(watched_, [&scene](const auto& entry) {
        if (entry.first != &scene) return false;
        scene.removeDestroyListener(entry.second);
        return true;
    });
}

int Tweens::start(Tween tween) {
    tween.delayLeft = tween.options.delay;
    const int handle = nextHandle_++;
    tweens_.emplace(handle, std::move(tween));
    return handle;
}

int Tweens::vecProperty(SceneObject* owner, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                        const Vec3& to, TweenOptions options) {
    return start(
        Tween{owner, std::move(options), std::make_unique<PropertyTrack<Vec3>>(std::move(get), std::move(set), to)});
}

int Tweens::floatProperty(SceneObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                          TweenOptions options) {
    std::function<void(const float&)> setter = [set = std::move(set)](const float& v) { set(v); };
    return start(Tween{owner, std::move(options),
                       std::make_unique<PropertyTrack<float>>(std::move(get), std::move(setter), to)});
}

int Tweens::colorProperty(SceneObject* owner, std::function<Color()> get, std::function<void(const Color&)> set,
                          const Color& to, TweenOptions options) {
    return start(
        Tween{owner, std::move(options), std::make_unique<PropertyTrack<Color>>(std::move(get), std::move(set), to)});
}

int Tweens::move(SceneObject& o, const Vec3& to, TweenOptions options) {
    return vecProperty(
        &o, [&o] { return o.position(); }, [&o](const Vec3& v) { o.setPosition(v); }, to, std::move(options));
}

int Tweens::moveLocal(SceneObject& o, const Vec3& to, TweenOptions options) {
    return vecProperty(
        &o, [&o] { return o.localPosition(); }, [&o](const Vec3& v) { o.setLocalPosition(v); }, to, std::move(options));
}

int Tweens::scale(SceneObject& o, const Vec3& to, TweenOptions options) {
    return vecProperty(
        &o, [&o] { return o.localScale(); }, [&o](const Vec3& v) { o.setLocalScale(v); }, to, std::move(options));
}

int Tweens::rotate(SceneObject& o, const Vec3& to, TweenOptions options) {
    return vecProperty(
        &o, [&o] { return o.localEulerAngles(); }, [&o](const Vec3& v) { o.setLocalEulerAngles(v); }, to,
        std::move(options));
}

int Tweens::value(SceneObject* owner, float from, float to, std::function<void(float)> set, TweenOptions options) {
    return start(Tween{owner, std::move(options), std::make_unique<ValueTrack>(from, to, std::move(set))});
}

void Tweens::cancel(int handle) { tweens_.erase(handle); }

void Tweens::finish(int handle) {
    auto it = tweens_.find(handle);
    if (it == tweens_.end()) return;
    Tween tween = std::move(it->second);
    tweens_.erase(it);
    if (!tween.started) tween.track->capture();
    // A ping-pong cycle ends where it began; a plain tween at its target.
    tween.track->apply(tween.options.loop == Loop::PingPong ? applyEase(tween.options.ease, 0.0f)
                                                            : applyEase(tween.options.ease, 1.0f));
    if (tween.options.onComplete) tween.options.onComplete();
}

void Tweens::cancelAll(const SceneObject& object) {
    std::erase_if(tweens_, [&object](const auto& entry) { return entry.second.owner == &object; });
}

void Tweens::finishAll() {
    std::vector<int> handles;
    for (const auto& [handle, tween] : tweens_) handles.push_back(handle);
    for (int handle : handles) finish(handle);
}

bool Tweens::anyRunning(const SceneObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&object](const auto& entry) { return entry.second.owner == &object; });
}

void Tweens::begin(Tween& tween) {
    tween.started = true;
    tween.track->capture();
}

bool Tweens::step(Tween& tween, float dt) {
    if (!tween.started) {
        if (tween.delayLeft > dt) {
            tween.delayLeft -= dt;
            return false;
        }
        dt -= tween.delayLeft;
        tween.delayLeft = 0.0f;
        begin(tween);
    }
    const TweenOptions& o = tween.options;
    tween.elapsed += dt;
    const float duration = std::max(o.duration, 1e-6f);
    if (o.loop == Loop::None) {
        const float t = std::min(tween.elapsed / duration, 1.0f);
        tween.track->apply(applyEase(o.ease, t));
        return t >= 1.0f;
    }
    while (tween.elapsed >= duration) {
        tween.elapsed -= duration;
        ++tween.legsDone;
        if (o.cycles >= 0 && tween.legsDone >= 2 * o.cycles) {
            tween.track->apply(applyEase(o.ease, 0.0f));
            return true;
        }
    }
    const float legT = tween.elapsed / duration;
    const bool forward = tween.legsDone % 2 == 0;
    tween.track->apply(applyEase(o.ease, forward ? legT : 1.0f - legT));
    return false;
}

void Tweens::update(const Clock& clock) {
    std::vector<int> handles;
    handles.reserve(tweens_.size());
    for (const auto& [handle, tween] : tweens_) handles.push_back(handle);
    for (int handle : handles) {
        auto it = tweens_.find(handle);
        if (it == tweens_.end()) continue;  // cancelled by an earlier completion
        if (!step(it->second, clock.step(it->second.options.time))) continue;
        auto done = std::move(it->second.options.onComplete);
        tweens_.erase(it);
        if (done) done();
    }
}

}  // namespace engine
