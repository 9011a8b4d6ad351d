// Consecutive games won, per draw mode, now and at best: a win adds one, a game left unwon ends the run.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class PreferenceStore;
}

class WinStreaks {
public:
    struct Streak {
        int current = 0;
        int best = 0;
    };

    // Reads the streaks from the preference store, where every change is written.
    void read(const engine::PreferenceStore& store);
    void won(engine::PreferenceStore& store, int draw);
    // A game of this draw mode ended without a win (a new deal or a replay instead).
    void ended(engine::PreferenceStore& store, int draw);
    // Zeroed together with the other statistics.
    void reset(engine::PreferenceStore& store);

    const Streak& of(int draw) const { return draw == 1 ? one_ : three_; }
    void addState(nlohmann::json& state) const;

private:
    void write(engine::PreferenceStore& store) const;

    Streak one_;
    Streak three_;
};
