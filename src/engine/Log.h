// Plain-text log lines on the platform's information, warning and error outputs, and a capture that reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

enum class Level { info, warning, error };

struct Line {
    Level level;
    std::string text;
};

// While a capture lives, the lines logged from any thread go to it instead of the outputs; the newest capture
// takes them when several live. For tests, and for tools that report what the game said.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    // Every line so far, each ended by a newline, as the outputs would have shown them.
    std::string text() const;
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }
    void clear();

private:
    friend void write(Level, std::string_view);
    std::vector<Line> lines_;
    Capture* previous_ = nullptr;
};

}  // namespace engine::log
