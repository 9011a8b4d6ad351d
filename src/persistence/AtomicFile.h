// Whole-file reads with a size limit and writes that replace the old file only once the new one is on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "persistence/Outcome.h"

namespace persistence {

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a crash leaves either
// the old file or the new one. Returns the reason of a failure, or empty.
std::string writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The file's bytes; fails for a missing or unreadable file and for one larger than `maxBytes`.
Outcome<std::vector<std::uint8_t>> readFileLimited(const std::string& path, std::size_t maxBytes);

bool fileExists(const std::string& path);

}  // namespace persistence
