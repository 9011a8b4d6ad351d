/*
 * Keeps one streak per draw mode in memory and mirrors both to the preference store on each
 * change. Call read before the first change, because write stores all four numbers and would
 * overwrite saved ones with zeros.
 */
#include "game/WinStreaks.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Saturating.h"
#include "persistence/GameDataLimits.h"
#include "persistence/PreferenceKeys.h"

namespace {

namespace keys = persistence::preferences;

// A stored value outside what play can reach reads as none.
int counted(int value) { return std::clamp(value, 0, persistence::kMaxCount); }

}  // namespace

void WinStreaks::read(const engine::PreferenceStore& store) {
    one_ = {counted(keys::winStreak1.read(store)), counted(keys::bestWinStreak1.read(store))};
    three_ = {counted(keys::winStreak3.read(store)), counted(keys::bestWinStreak3.read(store))};
    // Keeps best at least as high as current: a stored 5 with a best of 3 reads as 5 and 5. The
    // store itself gets the raised value only with the next write.
    for (Streak* s : {&one_, &three_}) s->best = std::max(s->best, s->current);
}

void WinStreaks::won(engine::PreferenceStore& store, int draw) {
    Streak& s = draw == 1 ? one_ : three_;
    s.current = engine::addSaturating(s.current, 1, 0, persistence::kMaxCount);
    s.best = std::max(s.best, s.current);
    write(store);
}

void WinStreaks::ended(engine::PreferenceStore& store, int draw) {
    Streak& s = draw == 1 ? one_ : three_;
    // With no run to end, the store already holds this state and the write is skipped. The best is
    // kept either way.
    if (s.current == 0) return;
    s.current = 0;
    write(store);
}

void WinStreaks::reset(engine::PreferenceStore& store) {
    one_ = three_ = {};
    write(store);
}

void WinStreaks::write(engine::PreferenceStore& store) const {
    keys::winStreak1.write(store, one_.current);
    keys::bestWinStreak1.write(store, one_.best);
    keys::winStreak3.write(store, three_.current);
    keys::bestWinStreak3.write(store, three_.best);
}

void WinStreaks::addState(nlohmann::json& state) const {
    state["streaks"] = {
        {"current1", one_.current}, {"best1", one_.best}, {"current3", three_.current}, {"best3", three_.best}};
}
