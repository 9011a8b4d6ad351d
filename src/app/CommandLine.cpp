/*
 * Turns the program's arguments into a CommandLine by looking each name up in a table that pairs
 * it with a function storing its value. parseCommandLine separates name and value, calls that
 * function, then derives the settings that follow from others and checks the combination. The
 * functions for single options check first and write last, so a rejected value leaves its field
 * untouched and surfaces as a UsageError. The help text and the search for the default data folder
 * stand apart from this parsing.
 */
#include "app/CommandLine.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/WebClient.h"
#include "game/DailyDeal.h"

namespace app {

namespace {

constexpr int maxScreenSide = 16384;

// One row of the option table. When takesValue is false, apply still gets a value argument, which
// is then empty.
struct Option {
    bool takesValue;
    std::function<void(CommandLine&, const std::string&)> apply;
};

// Succeeds only when the whole text is a number that fits T: "12a" stops before the end, and a
// number too large sets ec. from_chars skips no leading spaces and takes no plus sign, so those
// fail as well.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

void parseSize(CommandLine& c, const std::string& value) {
    const auto x = value.find('x');
    // The text is split at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2"
    // leaves "720x2" for the height and is refused. The tests run left to right, and substr is
    // reached only when an x was found.
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !parseNumber(value.substr(0, x), w) || !parseNumber(value.substr(x + 1), h) ||
        w <= 0 || h <= 0 || w > maxScreenSide || h > maxScreenSide)
        throw UsageError("--size needs WIDTHxHEIGHT in pixels, e.g. 1280x720 (got \"" + value + "\")");
    c.width = w;
    c.height = h;
}

void parseSeed(CommandLine& c, const std::string& value) {
    std::uint64_t seed = 0;
    // The target is unsigned 64-bit, so a minus sign is refused, and so is a number above
    // 18446744073709551615.
    if (!parseNumber(value, seed)) throw UsageError("--seed needs a whole number from 0 up (got \"" + value + "\")");
    c.game.seed = seed;
}

void parseDraw(CommandLine& c, const std::string& value) {
    if (value != "1" && value != "3") throw UsageError("--draw needs 1 or 3 (got \"" + value + "\")");
    c.game.draw = value == "1" ? 1 : 3;
}

void parseScoring(CommandLine& c, const std::string& value) {
    if (value != "standard" && value != "vegas" && value != "cumulative")
        throw UsageError("--scoring needs standard, vegas or cumulative (got \"" + value + "\")");
    c.game.scoring = value;
}

void parseDpi(CommandLine& c, const std::string& value) {
    char* end = nullptr;
    const double dpi = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it cannot use, so "96dpi" leaves end on the d and is
    // refused. It also reads "nan", which would pass both range comparisons, so the isfinite test
    // is needed to keep it out.
    if (value.empty() || *end != '\0' || !std::isfinite(dpi) || dpi <= 0.0 || dpi > 10000.0)
        throw UsageError("--dpi needs a positive number (got \"" + value + "\")");
    c.dpi = static_cast<float>(dpi);
}

void parseGameDataUrl(CommandLine& c, const std::string& value) {
    if (!engine::isWebAddress(value))
        throw UsageError("--game-data-url needs an http or https address (got \"" + value + "\")");
    c.game.gameDataUrl = value;
}

// The name is passed in for the error text, since several options share this check.
bool parseOnOff(const std::string& name, const std::string& value) {
    if (value != "on" && value != "off") throw UsageError(name + " needs on or off (got \"" + value + "\")");
    return value == "on";
}

void parseDate(CommandLine& c, const std::string& value) {
    // Only the check happens here; the text itself is stored, and the date is read from it again
    // later.
    if (!dailyDeal::parseDay(value))
        throw UsageError("--date needs a calendar date YYYY-MM-DD, e.g. 2026-12-24 (got \"" + value + "\")");
    c.game.date = value;
}

void parseStartScene(CommandLine& c, const std::string& value) {
    if (value != "loading" && value != "splash" && value != "game")
        throw UsageError("--start-scene needs loading, splash or game (got \"" + value + "\")");
    c.startScene = value;
}

void parseAds(CommandLine& c, const std::string& value) {
    if (value != "test" && value != "off") throw UsageError("--ads needs test or off (got \"" + value + "\")");
    c.ads = value;
}

// Accepts 0 and highest themselves. The error text cuts highest to a whole number, so a limit such
// as 0.5 would be shown as 0.
double parseFraction(const std::string& name, const std::string& value, double highest) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(number) || number < 0.0 || number > highest)
        throw UsageError(name + " needs a number from 0 to " + std::to_string(static_cast<int>(highest)) + " (got \"" +
                         value + "\")");
    return number;
}

void parseAdSequence(CommandLine& c, const std::string& value) {
    // An empty value passes this test and leaves the sequence set but empty, which differs from an
    // option not given.
    if (value.find_first_not_of("ox") != std::string::npos)
        throw UsageError("--ad-sequence needs o (filled) and x (failed) only, e.g. xxo (got \"" + value + "\")");
    c.adSequence = value;
}

// An option whose value is kept as given, e.g. a folder or a file.
template <class Field>
Option text(const char* name, Field field) {
    // The lambda keeps the name as a bare pointer, so it must be a string literal or live as long
    // as the table. field returns a reference to the member to fill, which lets one function serve
    // members of CommandLine and of its nested game options.
    return {true, [name, field](CommandLine& c, const std::string& value) {
                if (value.empty()) throw UsageError(std::string(name) + " needs a value");
                field(c) = value;
            }};
}

const std::map<std::string, Option>& options() {
    // Built once, on the first call, and constant afterwards, so references to its rows stay valid
    // while parsing. The names include the leading dashes and must match the argument exactly.
    static const std::map<std::string, Option> table{
        {"--help", {false, [](CommandLine& c, const std::string&) { c.help = true; }}},
        {"--headless", {false, [](CommandLine& c, const std::string&) { c.headless = true; }}},
        {"--fps", {false, [](CommandLine& c, const std::string&) { c.fps = true; }}},
        {"--size", {true, parseSize}},
        {"--dpi", {true, parseDpi}},
        {"--assets", text("--assets", [](CommandLine& c) -> std::string& { return c.assetDir; })},
        {"--data-dir", text("--data-dir", [](CommandLine& c) -> std::string& { return c.dataDir; })},
        {"--script", text("--script", [](CommandLine& c) -> std::string& { return c.script; })},
        {"--screenshot", text("--screenshot", [](CommandLine& c) -> std::string& { return c.screenshot; })},
        {"--seed", {true, parseSeed}},
        {"--deal", text("--deal", [](CommandLine& c) -> std::string& { return c.game.deal; })},
        {"--draw", {true, parseDraw}},
        {"--scoring", {true, parseScoring}},
        {"--start-scene", {true, parseStartScene}},
        {"--ads", {true, parseAds}},
        {"--ad-latency",
         {true, [](CommandLine& c, const std::string& v) { c.adLatency = parseFraction("--ad-latency", v, 3600); }}},
        {"--ad-fill-rate",
         {true, [](CommandLine& c, const std::string& v) { c.adFillRate = parseFraction("--ad-fill-rate", v, 1); }}},
        {"--ad-sequence", {true, parseAdSequence}},
        {"--debug-deal", text("--debug-deal", [](CommandLine& c) -> std::string& { return c.game.debugDeal; })},
        {"--game-data-url", {true, parseGameDataUrl}},
        {"--winnable-deals",
         {true,
          [](CommandLine& c, const std::string& v) { c.game.winnableDeals = parseOnOff("--winnable-deals", v); }}},
        {"--solver-indicator",
         {true,
          [](CommandLine& c, const std::string& v) { c.game.solverIndicator = parseOnOff("--solver-indicator", v); }}},
        {"--date", {true, parseDate}},
    };
    return table;
}

// Expects the derived settings to be in place: --screenshot alone passes because the caller has
// already turned headless on.
void checkCombination(const CommandLine& c) {
    if (!c.script.empty() && !c.screenshot.empty())
        throw UsageError("--screenshot and --script cannot be combined: put a screenshot command in the script");
    if (c.headless && c.script.empty() && c.screenshot.empty())
        throw UsageError("--headless needs --script FILE or --screenshot FILE");
}

}  // namespace

// Handles the arguments from left to right, so when an option is repeated the later value replaces
// the earlier one. Both "--size 800x600" and "--size=800x600" are understood.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first equals sign splits, so "--assets=a=b" gives the value "a=b". Arguments
        // without leading dashes stay whole and then fail the lookup.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const auto it = options().find(name);
        if (it == options().end()) throw UsageError("unknown option \"" + args[i] + "\" (try --help)");
        const Option& option = it->second;
        if (option.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            // The next argument is taken as it stands, even if it begins with dashes, and
            // advancing i keeps it from being read as an option itself.
            value = args[++i];
        } else if (!option.takesValue && inlineValue) {
            // inlineValue, not the value, decides this, so "--fps=" is refused as well.
            throw UsageError(name + " takes no value");
        }
        option.apply(result, value);
    }
    if (!result.screenshot.empty()) result.headless = true;
    // Depends on the line above: a screenshot run counts as scripted because it has just been made
    // headless.
    result.game.scripted = result.headless || !result.script.empty();
    // Asking for help skips this check, so "--headless --help" still returns normally. Errors in
    // single options have been thrown by then.
    if (!result.help) checkCombination(result);
    return result;
}

// Names, limits and defaults are written out as plain text here, independent of the option table
// and of CommandLine's initial values, so a change there needs a matching edit.
std::string usage() {
    return "Usage: solitaire [options]\n"
           "  --size WxH            screen size in pixels (default 1280x720; narrower than tall is portrait)\n"
           "  --dpi N               dots per inch the game assumes (default: the display's, 96 headless)\n"
           "  --assets DIR          pictures, sounds and scenes (default: the build's asset folder)\n"
           "  --data-dir DIR        saved game and preferences (default: ~/.local/share/solitaire)\n"
           "  --seed N              fixes every random choice\n"
           "  --deal CODE           deals this 104-character game code\n"
           "  --draw 1|3            cards per draw\n"
           "  --scoring standard|vegas|cumulative\n"
           "  --debug-deal NAME     a developer deal: autocomplete, pileplacement, normalheight, maxheight\n"
           "  --game-data-url URL   the game-data server of the online check (http or https)\n"
           "  --winnable-deals on|off   every new deal one the solver has proven winnable (default: the setting)\n"
           "  --solver-indicator on|off the \"still winnable?\" mark in the info block (default: the setting)\n"
           "  --date YYYY-MM-DD     the day of the daily deal (default: today in local time)\n"
           "  --start-scene loading|splash|game   the first scene (default: loading in a window, game headless)\n"
           "  --ads test|off        the built-in test ad network, or no full-screen ads (default test)\n"
           "  --ad-latency SECONDS  test network: time until a request is answered (default 1)\n"
           "  --ad-fill-rate R      test network: chance from 0 to 1 that a request is filled (default 1)\n"
           "  --ad-sequence OX      test network: fills (o) and failures (x) of the first requests, e.g. xxo\n"
           "  --headless            no window; needs --script or --screenshot\n"
           "  --script FILE         runs an automation script headless (one command per line)\n"
           "  --screenshot FILE     writes one frame of the start screen as PNG and exits\n"
           "  --fps                 shows the frame time and frame rate at the top (F3 switches it)\n"
           "  --help                this text\n";
}

std::string defaultDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/solitaire";
    // An unset and an empty HOME are treated alike: both fall back to the user's entry in the
    // password database, and an empty folder there ends in the exception below.
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // getpwuid returns null when there is no entry and otherwise points to storage that a
        // later call may overwrite; the path is copied into a string before this function returns.
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || !*home) throw std::runtime_error("no home folder for the game's data: give --data-dir DIR");
    return std::string(home) + "/.local/share/solitaire";
}

}  // namespace app
