// Writes that replace a file only once the new content is safely on disk, so a crash or a full disk never
// leaves it half-written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Outcome.h"

namespace engine {

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a crash leaves either
// the old file or the new one.
Outcome<> writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
Outcome<> writeFileAtomically(const std::string& path, std::string_view text);

}  // namespace engine
