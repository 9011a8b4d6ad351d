// Whole-file reads with a size limit, and the atomic whole-file write the saved game uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "persistence/Outcome.h"

namespace persistence {

using engine::writeFileAtomically;

// The file's bytes; fails for a missing or unreadable file and for one larger than `maxBytes`.
Outcome<std::vector<std::uint8_t>> readFileLimited(const std::string& path, std::size_t maxBytes);

bool fileExists(const std::string& path);

}  // namespace persistence
