#include "engine/Log.h"

#include <cstdio>

namespace engine::log {

namespace {
void write(std::FILE* out, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}
}  // namespace

void info(std::string_view line) { write(stdout, line); }
void warning(std::string_view line) { write(stderr, line); }
void error(std::string_view line) { write(stderr, line); }

}  // namespace engine::log
