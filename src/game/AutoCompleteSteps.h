// The timed steps of the auto-complete runs: waits in game time whose actions die with the controller.
#pragma once

#include <functional>
#include <vector>

#include "engine/Timers.h"

namespace engine {
class Engine;
}

class AutoCompleteSteps {
public:
    // Uses the engine's timers (defined with the auto-complete run, where the engine is known).
    explicit AutoCompleteSteps(engine::Engine& engine);
    ~AutoCompleteSteps() { cancel(); }
    AutoCompleteSteps(const AutoCompleteSteps&) = delete;
    AutoCompleteSteps& operator=(const AutoCompleteSteps&) = delete;

    // Runs `action` once `seconds` of game time have passed.
    void after(float seconds, std::function<void()> action) {
        std::erase_if(handles_, [this](int handle) { return !timers_.isPending(handle); });
        handles_.push_back(timers_.after(seconds, std::move(action), engine::TimeKind::Game));
    }
    // Drops every step still waiting.
    void cancel() {
        for (int handle : handles_) timers_.cancel(handle);
        handles_.clear();
    }
    bool anyPending() const {
        for (int handle : handles_)
            if (timers_.isPending(handle)) return true;
        return false;
    }

private:
    engine::Timers& timers_;
    std::vector<int> handles_;
};
