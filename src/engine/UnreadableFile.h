// Keeping a saved file the game could not read, under a name of its own, before a new one takes its place.
#pragma once

#include <string>

#include "engine/Outcome.h"

namespace engine {

// How many unreadable copies of one file are kept: the newest is `path` + ".unreadable", older ones end in
// ".unreadable.1", ".unreadable.2".
inline constexpr int kUnreadableCopiesKept = 3;

// Renames whatever stands at `path` to `path` + ".unreadable", moving the copies kept before one name older and
// dropping the oldest. Gives the new name, or empty when nothing stands at `path`; fails with the reason when the
// rename fails (the file then stays where it is).
Outcome<std::string> keepUnreadableFile(const std::string& path);

}  // namespace engine
