// The tests' one finger: presses, moves and lifts fed to the engine as pointer events, in screen pixels (Vec2)
// or in world units seen through the camera (Vec3), and taps handed straight to a touch handler.
#pragma once

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/TouchHandler.h"
#include "engine/Vec3.h"

// How the finger's events meet the frame loop: by default each runs one undrawn frame of 1/60 s; with no frames
// per event they wait for the test's own frames, so several can land in one frame.
struct FingerPace {
    int framesPerEvent = 1;
    double frame = 1.0 / 60.0;
    bool draw = false;
};

class Finger {
public:
    // A finger on no screen, for a fixture that makes its engine later; any touch is then a fault of the test.
    Finger() = default;
    explicit Finger(engine::Engine& engine, FingerPace pace = {}) : engine_(&engine), pace_(pace) {}

    void press(engine::Vec2 at) { send(engine::InputEvent::Kind::PointerDown, at); }
    void press(const engine::Vec3& world) { press(onScreen(world)); }
    void move(engine::Vec2 at) { send(engine::InputEvent::Kind::PointerMove, at); }
    void move(const engine::Vec3& world) { move(onScreen(world)); }
    // Lifts where the finger last was, or at `at` without a move there first.
    void release() { release(at_); }
    void release(engine::Vec2 at) { send(engine::InputEvent::Kind::PointerUp, at); }
    void tap(engine::Vec2 at) {
        press(at);
        release();
    }
    void tap(const engine::Vec3& world) { tap(onScreen(world)); }

    // Down at `from`, then in `steps` even moves in a straight line to `to`, still held.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    // A slide, then the finger lifts where it came to.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        slide(from, to, steps);
        release();
    }
    // A drag from a screen point across a world distance (up the table is up the screen).
    void dragBy(engine::Vec2 from, const engine::Vec3& worldOffset, int steps = 10) {
        drag(from, {from.x + pixels(worldOffset.x), from.y - pixels(worldOffset.y)}, steps);
    }

    // A finger down and up at the world point handed straight to `handler`, whatever covers it on screen.
    void tapHandler(engine::TouchHandler& handler, const engine::Vec3& world) const {
        const engine::Touch touch{onScreen(world)};
        handler.touchBegan(touch);
        handler.touchEnded(touch, true);
    }

    engine::Vec2 onScreen(const engine::Vec3& world) const {
        const engine::Vec3 s = screen().camera().worldToScreen(world);
        return {s.x, s.y};
    }
    float pixels(float units) const { return units / screen().camera().unitsPerPixel(); }
    // Where the finger last touched the screen.
    engine::Vec2 at() const { return at_; }

private:
    void send(engine::InputEvent::Kind kind, engine::Vec2 at) {
        at_ = at;
        screen().pushEvent(engine::InputEvent::pointer(kind, at.x, at.y));
        for (int i = 0; i < pace_.framesPerEvent; ++i) engine_->runFrame(pace_.frame, pace_.draw);
    }
    engine::Engine& screen() const {
        if (!engine_) throw std::logic_error("the finger touched before the test made its engine");
        return *engine_;
    }

    engine::Engine* engine_ = nullptr;
    FingerPace pace_;
    engine::Vec2 at_{};
};
