// The game's command-line choices: the seed, a deal given by its game code, the draw mode and the scoring mode.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

class GameScript;

// A game option with a missing or bad value; the message names the option and what it accepts.
class GameOptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GameOptions {
    std::optional<std::uint32_t> seed;
    std::optional<std::string> deal;
    int draw = 1;
    bool vegas = false;
    bool cumulative = false;

    // When args[index] is one of --seed, --deal, --draw, --scoring, reads it and its value, advances
    // `index` past them and returns true; returns false for any other argument. Throws GameOptionError.
    bool consume(std::span<const std::string> args, std::size_t& index);
    // Sets the next-game choices and the seed, and the first deal when one was given.
    void applyTo(GameScript& game) const;
};
