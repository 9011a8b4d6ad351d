// The automation script's command table: each command checks its words when the script is read and returns
// the step that runs it, so a bad line stops the script before anything has run.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class AutomationContext;

// A malformed line, or a command that cannot apply (e.g. an unknown object); the run exits with status 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the command name, taken one by one; each getter throws ScriptError naming what is missing.
class ScriptArguments {
public:
    explicit ScriptArguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::string word(const std::string& what);
    double number(const std::string& what);
    long integer(const std::string& what);
    bool empty() const { return next_ >= words_.size(); }
    // Throws when words are left over.
    void expectEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

using AutomationStep = std::function<void(AutomationContext&)>;
// Reads a command's arguments (throwing ScriptError when they are wrong) and returns its step.
using CommandParser = std::function<AutomationStep(ScriptArguments&)>;

class AutomationCommands {
public:
    // Adds or replaces a command; `usage` (e.g. "down X Y") is shown when a line is wrong.
    void add(const std::string& name, std::string usage, CommandParser parser);
    bool contains(const std::string& name) const { return commands_.count(name) != 0; }
    // `words` is a whole line split into words. Throws ScriptError for an unknown command or bad arguments.
    AutomationStep parse(const std::vector<std::string>& words) const;

private:
    struct Command {
        std::string usage;
        CommandParser parser;
    };
    std::map<std::string, Command> commands_;
};

}  // namespace app
