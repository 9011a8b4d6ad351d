// Property animations over game or real time, with delays, easing, ping-pong loops and integer handles.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Vec3.h"

namespace engine {

class Scene;
class SceneObject;

enum class Loop { None, PingPong };

struct TweenOptions {
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    TimeKind time = TimeKind::Real;
    Loop loop = Loop::None;
    // Ping-pong only: number of there-and-back cycles; -1 repeats without end.
    int cycles = -1;
    std::function<void()> onComplete = nullptr;
};

class Tweens {
public:
    static constexpr int none = -1;

    Tweens() = default;
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Tweens whose object leaves a watched scene end with it (no completion runs).
    void watch(Scene& scene);
    void unwatch(Scene& scene);

    // World position, local scale and local Euler rotation of an object.
    int move(SceneObject& object, const Vec3& to, TweenOptions options);
    int moveLocal(SceneObject& object, const Vec3& to, TweenOptions options);
    int scale(SceneObject& object, const Vec3& to, TweenOptions options);
    int rotate(SceneObject& object, const Vec3& toEuler, TweenOptions options);
    // A plain value: `set` receives each step from `from` to `to`. `owner` may be null.
    int value(SceneObject* owner, float from, float to, std::function<void(float)> set, TweenOptions options);
    // Any property read once when the tween starts (after its delay) and written every step.
    int floatProperty(SceneObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                      TweenOptions options);
    int colorProperty(SceneObject* owner, std::function<Color()> get, std::function<void(const Color&)> set,
                      const Color& to, TweenOptions options);
    int vecProperty(SceneObject* owner, std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                    TweenOptions options);

    bool isRunning(int handle) const { return tweens_.count(handle) != 0; }
    // Stops where it stands; no completion.
    void cancel(int handle);
    // Jumps to the end and runs the completion.
    void finish(int handle);
    void cancelAll(const SceneObject& object);
    void finishAll();
    bool anyRunning() const { return !tweens_.empty(); }
    bool anyRunning(const SceneObject& object) const;
    std::size_t size() const { return tweens_.size(); }

    void update(const Clock& clock);

private:
    // What a tween animates: reads its start value once, then writes the value at each eased progress.
    struct Track {
        virtual ~Track() = default;
        virtual void capture() = 0;
        virtual void apply(float t) = 0;
    };
    template <class T>
    struct PropertyTrack;
    struct ValueTrack;

    struct Tween {
        SceneObject* owner = nullptr;
        TweenOptions options;
        std::unique_ptr<Track> track;
        bool started = false;
        float delayLeft = 0.0f;
        float elapsed = 0.0f;  // within the current leg
        int legsDone = 0;
    };
    int start(Tween tween);
    // Advances one tween; returns true when it has ended.
    bool step(Tween& tween, float dt);
    void begin(Tween& tween);

    std::map<int, Tween> tweens_;
    int nextHandle_ = 1;
    std::vector<std::pair<Scene*, int>> watched_;
};

}  // namespace engine
