// Timed steps: "wait N seconds of game (or real) time, then act", with cancellable integer handles.
#pragma once

#include <functional>
#include <map>

#include "engine/Clock.h"

namespace engine {

class Timers {
public:
    using Action = std::function<void()>;

    // Schedules `action` after `seconds` of the given time; returns a handle (never -1).
    int after(double seconds, Action action, TimeKind kind = TimeKind::Game);
    // Runs `action` at the next frame step (a delayed call of zero seconds).
    int nextFrame(Action action) { return after(0.0, std::move(action), TimeKind::Real); }

    bool isPending(int handle) const { return pending_.count(handle) != 0; }
    // Cancelling a finished or unknown handle does nothing.
    void cancel(int handle) { pending_.erase(handle); }
    void cancelAll() { pending_.clear(); }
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
    };
    std::map<int, Entry> pending_;
    int nextHandle_ = 1;
};

}  // namespace engine
