#include "app/AutomationScript.h"

#include <fstream>
#include <sstream>

#include "app/AutomationContext.h"
#include "engine/Engine.h"

namespace app {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) throw ScriptError("unclosed quote");
    if (inWord) words.push_back(word);
    return words;
}

AutomationScript AutomationScript::read(const std::string& file, const AutomationCommands& commands) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file + ": cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(file, text.str(), commands);
}

AutomationScript AutomationScript::parse(const std::string& name, const std::string& text,
                                         const AutomationCommands& commands) {
    AutomationScript script;
    script.name_ = name;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            script.lines_.push_back({number, commands.parse(splitWords(line))});
        } catch (const ScriptError& e) {
            throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return script;
}

void AutomationScript::run(AutomationContext& context) const {
    for (const auto& line : lines_) {
        if (context.engine().quitRequested()) return;
        const std::string where = name_ + ":" + std::to_string(line.number) + ": ";
        try {
            line.step(context);
        } catch (const ScriptError& e) {
            throw ScriptError(where + e.what());
        } catch (const std::exception& e) {
            throw std::runtime_error(where + e.what());
        }
    }
}

}  // namespace app
