// Timed steps: "wait N seconds of game (or real) time, then act", with cancellable integer handles, each
// optionally owned so that it ends with its owner (see TimedSteps).
#pragma once

#include <functional>
#include <map>

#include "engine/Clock.h"

namespace engine {

class Timers {
public:
    using Action = std::function<void()>;

    // Schedules `action` after `seconds` of the given time; returns a handle (never -1). `owner` may be null.
    int after(double seconds, Action action, TimeKind kind = TimeKind::Game, const void* owner = nullptr);
    // Runs `action` at the next frame step (a delayed call of zero seconds).
    int nextFrame(Action action) { return after(0.0, std::move(action), TimeKind::Real); }

    bool isPending(int handle) const { return pending_.count(handle) != 0; }
    // Cancelling a finished or unknown handle does nothing.
    void cancel(int handle) { pending_.erase(handle); }
    void cancelAll() { pending_.clear(); }
    // Every step `owner` scheduled.
    void cancelAll(const void* owner);
    bool anyPending(const void* owner) const;
    double remaining(int handle) const;
    std::size_t size() const { return pending_.size(); }
    // Real seconds until the next step falls due at the clock's time scale; infinity when none can (none
    // pending, or only game-time steps while game time stands still).
    double untilNextDue(const Clock& clock) const;

    // Counts down by the clock's frame step and runs what fell due, in the order scheduled.
    void update(const Clock& clock);

private:
    struct Entry {
        double remaining;
        TimeKind kind;
        Action action;
        const void* owner;
    };
    std::map<int, Entry> pending_;
    int nextHandle_ = 1;
};

// The timed steps of one object, held by it as a member: they are cancelled when it goes, so an action may use
// its owner without looking it up.
class TimedSteps {
public:
    explicit TimedSteps(Timers& timers) : timers_(timers) {}
    ~TimedSteps() { cancel(); }
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;

    int after(double seconds, Timers::Action action, TimeKind kind = TimeKind::Game) {
        return timers_.after(seconds, std::move(action), kind, this);
    }
    void cancel(int handle) { timers_.cancel(handle); }
    // Drops every step still waiting.
    void cancel() { timers_.cancelAll(this); }
    bool anyPending() const { return timers_.anyPending(this); }

private:
    Timers& timers_;
};

}  // namespace engine
