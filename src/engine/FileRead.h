// Reading a whole saved file that may be anything a player or a broken disk left at its path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Outcome.h"

namespace engine {

// The bytes of the regular file at `path`. Opening never waits (a named pipe there fails at once), and a folder,
// a device, an unreadable file or one larger than `maxBytes` fails with the reason.
Outcome<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t maxBytes);

// Something, of whatever kind, stands at `path` (a dangling link counts).
bool pathExists(const std::string& path);

}  // namespace engine
