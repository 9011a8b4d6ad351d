// Moments in time as ISO 8601 text in UTC ("2026-12-24T18:00:00Z"), the form stored files use.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

std::string toIso8601(std::chrono::system_clock::time_point moment);
// Reads what toIso8601 writes (whole seconds, "Z"); nothing for any other text.
std::optional<std::chrono::system_clock::time_point> fromIso8601(const std::string& text);

}  // namespace engine
