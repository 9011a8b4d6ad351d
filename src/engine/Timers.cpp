#include "engine/Timers.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

int Timers::after(double seconds, Action action, TimeKind kind, const void* owner) {
    const int handle = nextHandle_++;
    pending_.emplace(handle, Entry{seconds, kind, std::move(action), owner});
    return handle;
}

void Timers::cancelAll(const void* owner) {
    std::erase_if(pending_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Timers::anyPending(const void* owner) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [owner](const auto& entry) { return entry.second.owner == owner; });
}

double Timers::remaining(int handle) const {
    auto it = pending_.find(handle);
    return it == pending_.end() ? 0.0 : it->second.remaining;
}

double Timers::untilNextDue(const Clock& clock) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [handle, entry] : pending_) {
        if (entry.kind == TimeKind::Real) soonest = std::min(soonest, std::max(entry.remaining, 0.0));
        else if (clock.timeScale() > 0.0f)
            soonest = std::min(soonest, std::max(entry.remaining, 0.0) / clock.timeScale());
    }
    return soonest;
}

void Timers::update(const Clock& clock) {
    // Only steps scheduled before this update may fire in it; an action can schedule or cancel others.
    std::vector<int> due;
    for (auto& [handle, entry] : pending_) {
        entry.remaining -= clock.step(entry.kind);
        // Small tolerance so a wait of k frames at 1/60 s fires on frame k despite rounding.
        if (entry.remaining <= 1e-9) due.push_back(handle);
    }
    for (int handle : due) {
        auto it = pending_.find(handle);
        if (it == pending_.end()) continue;
        Action action = std::move(it->second.action);
        pending_.erase(it);
        if (action) action();
    }
}

}  // namespace engine
