// An automation script read whole before it runs: one command per line, blank lines and # comments skipped.
#pragma once

#include <string>
#include <vector>

#include "app/AutomationCommands.h"

namespace app {

class AutomationScript {
public:
    // Throws ScriptError "FILE:LINE: reason" for the first bad line, or when the file cannot be read.
    static AutomationScript read(const std::string& file, const AutomationCommands& commands);
    static AutomationScript parse(const std::string& name, const std::string& text, const AutomationCommands& commands);

    // Runs the steps in order until the end or until the game quits. A failing step is rethrown with its line as
    // std::runtime_error (exit status 1, where a malformed line is a ScriptError, status 2).
    void run(AutomationContext& context) const;
    std::size_t size() const { return lines_.size(); }

private:
    struct Line {
        int number;
        AutomationStep step;
    };
    std::string name_;
    std::vector<Line> lines_;
};

// Splits a line into words at spaces and tabs; "double quotes" keep spaces inside a word.
std::vector<std::string> splitWords(const std::string& line);

}  // namespace app
