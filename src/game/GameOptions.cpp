/*
 * Turns command-line options into choices for a game. The caller walks the arguments with consume,
 * which stores each recognised option in the struct; applyTo later hands the collected choices to
 * the controller in one go. Bad input surfaces as GameOptionError.
 */
#include "game/GameOptions.h"

#include <charconv>

#include "game/GameScript.h"

namespace {

// The next argument is taken as it stands, even if it looks like an option: in "--seed --draw",
// parseSeed receives "--draw" and rejects it.
const std::string& valueOf(std::span<const std::string> args, std::size_t index, const std::string& accepted) {
    if (index + 1 >= args.size()) throw GameOptionError(args[index] + " needs a value: " + accepted);
    return args[index + 1];
}

std::uint32_t parseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing must reach the end of the text: "12x" stops at the x, and 4294967296 overflows; both
    // are refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw GameOptionError("--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"");
    return seed;
}

}  // namespace

// `index` must be within `args`. Each value is checked before it is stored, so a throw leaves the
// fields and `index` unchanged. A repeated option overwrites the earlier one.
bool GameOptions::consume(std::span<const std::string> args, std::size_t& index) {
    const std::string& name = args[index];
    if (name == "--seed") {
        seed = parseSeed(valueOf(args, index, "a whole number"));
    } else if (name == "--deal") {
        const std::string& code = valueOf(args, index, "a 104-character game code");
        const std::string problem = GameScript::validateGameCode(code);
        if (!problem.empty()) throw GameOptionError("--deal: " + problem);
        deal = code;
    } else if (name == "--draw") {
        const std::string& value = valueOf(args, index, "1 or 3");
        if (value != "1" && value != "3") throw GameOptionError("--draw takes 1 or 3, not \"" + value + "\"");
        draw = value == "1" ? 1 : 3;
    } else if (name == "--scoring") {
        const std::string& value = valueOf(args, index, "standard, vegas or cumulative");
        if (value != "standard" && value != "vegas" && value != "cumulative")
            throw GameOptionError("--scoring takes standard, vegas or cumulative, not \"" + value + "\"");
        // Cumulative is a form of Vegas, so it sets both flags; standard clears both.
        vegas = value != "standard";
        cumulative = value == "cumulative";
    } else {
        return false;
    }
    index += 2;
    return true;
}

void GameOptions::applyTo(GameScript& game) const {
    if (seed) game.random().reseed(*seed);
    game.cardsToDrawNext = draw;
    game.vegasScoringNext = vegas;
    game.vegasCumulativeNext = cumulative;
    // Comes last, so the seed and next-game choices are already in place when the deal is made.
    if (deal) game.dealGameCode(*deal);
}
