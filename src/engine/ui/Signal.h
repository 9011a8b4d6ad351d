// A list of callbacks an interface element calls when something happens to it (clicked, value changed).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a handle for disconnect().
    int connect(Listener listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    void disconnect(int handle) {
        std::erase_if(listeners_, [handle](const auto& entry) { return entry.first == handle; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    // Listeners may connect or disconnect others while being called; they act from the next emit.
    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& [handle, listener] : snapshot) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace engine::ui
