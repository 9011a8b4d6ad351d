#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {

// The log is the process's, so its capture is too: one lock for the newest capture and the lines it keeps.
std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}
Capture*& newest() {
    static Capture* capture = nullptr;
    return capture;
}

}  // namespace

void write(Level level, std::string_view line) {
    const std::lock_guard<std::mutex> guard(lock());
    if (Capture* capture = newest()) {
        capture->lines_.push_back({level, std::string(line)});
        return;
    }
    std::FILE* out = level == Level::info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void info(std::string_view line) { write(Level::info, line); }
void warning(std::string_view line) { write(Level::warning, line); }
void error(std::string_view line) { write(Level::error, line); }

Capture::Capture() {
    const std::lock_guard<std::mutex> guard(lock());
    previous_ = newest();
    newest() = this;
}

Capture::~Capture() {
    const std::lock_guard<std::mutex> guard(lock());
    // Usually the newest ends first, as scoped objects do; one ending out of turn is unlinked where it stands.
    Capture** link = &newest();
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

std::vector<Line> Capture::lines() const {
    const std::lock_guard<std::mutex> guard(lock());
    return lines_;
}

std::string Capture::text() const {
    std::string all;
    for (const Line& line : lines()) all += line.text + "\n";
    return all;
}

void Capture::clear() {
    const std::lock_guard<std::mutex> guard(lock());
    lines_.clear();
}

}  // namespace engine::log
