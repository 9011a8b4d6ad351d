// Plain-text log lines on the platform's information, warning and error outputs.
#pragma once

#include <string_view>

namespace engine::log {

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

}  // namespace engine::log
