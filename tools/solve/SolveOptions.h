// The command line of solitaire-solve: which deals, under which rules and view, with which limit and output.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SolveOptions {
    std::optional<std::string> deal;
    std::optional<std::uint64_t> seed;
    // Seeds FIRST..LAST, both included.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> batch;
    int draw = 1;
    bool vegas = false;
    // The player's view (only the cards the player has seen are known) instead of the thoughtful one.
    bool playerView = false;
    // Arrangements of the unseen cards the player's view searches, and the seed they are drawn from.
    int samples = 100;
    std::uint64_t sampleSeed = 1;
    // Per search. Without either given, the player's view limits each search to 100,000 positions instead, so
    // that its answer is the same on every run.
    double limitMs = 10000;
    std::uint64_t limitNodes = 0;
    // Memory of each search's visited table.
    std::uint64_t tableMegabytes = 256;
    int threads = 0;
    bool json = false;
    bool help = false;

    // Throws std::invalid_argument with a message for the user.
    static SolveOptions parse(const std::vector<std::string>& args);
    static const char* usage();
};
