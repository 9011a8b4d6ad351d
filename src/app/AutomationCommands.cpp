/*
 * Turns the words of a script line into a step to be run later. parse() finds the command by its
 * first word, passes the rest to that command's parser, and rejects words left over. The getters
 * of ScriptArguments advance one shared position, so a parser must call them in the order the
 * words are written.
 */
#include "app/AutomationCommands.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Digits with an optional sign and, when `fraction`, one decimal point: no hexadecimal, exponent, infinity or
// spaces, which the C conversions would also take.
bool plainDecimal(const std::string& text, bool fraction) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++digits;
        else if (text[i] == '.' && fraction && !point) point = true;
        else return false;
    }
    // Needs at least one digit: "-.5" and "5." pass, while "-", "." and an empty text fail.
    return digits > 0;
}

}  // namespace

std::string ScriptArguments::word(const std::string& what) {
    if (empty()) throw ScriptError("missing " + what);
    if (words_[next_].empty()) throw ScriptError("empty " + what);
    return words_[next_++];
}

double ScriptArguments::number(const std::string& what) {
    const std::string text = word(what);
    // Cleared first because strtod sets errno on a range error but never resets it, so an older
    // ERANGE would reject a good number.
    errno = 0;
    const double value = plainDecimal(text, true) ? std::strtod(text.c_str(), nullptr) : 0.0;
    if (!plainDecimal(text, true) || errno == ERANGE || !std::isfinite(value))
        throw ScriptError(what + " must be a decimal number, not \"" + text + "\"");
    return value;
}

long ScriptArguments::integer(const std::string& what) {
    const std::string text = word(what);
    errno = 0;
    const long value = plainDecimal(text, false) ? std::strtol(text.c_str(), nullptr, 10) : 0;
    // On overflow strtol returns the nearest limit of long, which only errno tells apart from a
    // number really written that way.
    if (!plainDecimal(text, false) || errno == ERANGE)
        throw ScriptError(what + " must be a whole number, not \"" + text + "\"");
    return value;
}

void ScriptArguments::expectEnd() const {
    if (!empty()) throw ScriptError("unexpected \"" + words_[next_] + "\"");
}

void AutomationCommands::add(const std::string& name, std::string usage, CommandParser parser) {
    commands_[name] = Command{std::move(usage), std::move(parser)};
}

AutomationStep AutomationCommands::parse(const std::vector<std::string>& words) const {
    if (words.empty()) throw ScriptError("empty command");
    const auto it = commands_.find(words.front());
    if (it == commands_.end()) throw ScriptError("unknown command \"" + words.front() + "\"");
    ScriptArguments arguments({words.begin() + 1, words.end()});
    try {
        AutomationStep step = it->second.parser(arguments);
        arguments.expectEnd();
        return step;
    } catch (const ScriptError& e) {
        // Adds the usage line to errors from the parser and from expectEnd() alike.
        throw ScriptError(std::string(e.what()) + " (usage: " + it->second.usage + ")");
    }
}

}  // namespace app
