/*
 * Turns the text of an automation script into numbered steps and then runs them in order. Text is
 * cut into lines, lines into words, and the command table makes a step from each line's words. The
 * steps are called later, so a malformed line stops the script before anything has run. Both
 * stages put the script's name and the line number in front of an error's reason.
 */
#include "app/AutomationScript.h"

#include <sstream>
#include <string_view>

#include "app/AutomationContext.h"
#include "engine/Engine.h"
#include "engine/FileRead.h"

namespace app {

namespace {
constexpr std::size_t maxScriptBytes = 16u << 20;
}  // namespace

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" gives an empty word instead of none, and a"b c"d
            // gives the single word ab cd.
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
    const engine::Outcome<std::vector<std::uint8_t>> bytes = engine::readRegularFile(file, maxScriptBytes);
    if (!bytes) throw ScriptError("cannot read the script: " + bytes.error());
    return parse(file, std::string(bytes->begin(), bytes->end()), commands);
}

AutomationScript AutomationScript::parse(const std::string& name, const std::string& text,
                                         const AutomationCommands& commands) {
    AutomationScript script;
    script.name_ = name;
    // Editors may begin a UTF-8 file with a byte-order mark.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines count too, so the number in an error matches what an editor shows.
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            if (line.find('\0') != std::string::npos) throw ScriptError("a NUL byte in the line");
            script.lines_.push_back({number, commands.parse(splitWords(line))});
        } catch (const ScriptError& e) {
            throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return script;
}

void AutomationScript::run(AutomationContext& context) const {
    for (const auto& line : lines_) {
        // Tested before each step: once a step has made the game quit, the remaining ones are
        // dropped without an error.
        if (context.engine().quitRequested()) return;
        const std::string where = name_ + ":" + std::to_string(line.number) + ": ";
        // A well-formed line that fails while running (an object not found, a file not written) is no usage error.
        try {
            line.step(context);
        } catch (const std::exception& e) {
            throw std::runtime_error(where + e.what());
        }
    }
}

}  // namespace app
