#include "app/AutomationCommands.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {

std::string ScriptArguments::word(const std::string& what) {
    if (empty()) throw ScriptError("missing " + what);
    return words_[next_++];
}

double ScriptArguments::number(const std::string& what) {
    const std::string text = word(what);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value))
        throw ScriptError(what + " must be a number, not \"" + text + "\"");
    return value;
}

long ScriptArguments::integer(const std::string& what) {
    const std::string text = word(what);
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) throw ScriptError(what + " must be a whole number, not \"" + text + "\"");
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
        throw ScriptError(std::string(e.what()) + " (usage: " + it->second.usage + ")");
    }
}

}  // namespace app
