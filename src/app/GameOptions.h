// The game's command-line choices, handed as given to the game controller, which checks deals and names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct GameOptions {
    // Fixes every random choice of the run.
    std::optional<std::uint64_t> seed;
    // A 104-character game code to deal instead of a shuffle; empty when not given.
    std::string deal;
    // 1 or 3 cards per draw for the first deal.
    std::optional<int> draw;
    // "standard", "vegas" or "cumulative"; empty when not given.
    std::string scoring;
    // A developer deal by name; empty when not given.
    std::string debugDeal;
    // The game-data server's base address for the online check; empty: the stored setting, if any.
    std::string gameDataUrl;
    // The solver's options for this run, over the stored settings; none when not given.
    std::optional<bool> winnableDeals;
    std::optional<bool> solverIndicator;
    // The daily deal's date, "YYYY-MM-DD", in place of today's; empty when not given.
    std::string date;
    // A scripted or headless run: the solver's searches are limited by positions only, so answers repeat.
    bool scripted = false;
};

}  // namespace app
