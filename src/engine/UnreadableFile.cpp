#include "engine/UnreadableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/FileRead.h"

namespace engine {
namespace {

std::string copyName(const std::string& path, int age) {
    return path + ".unreadable" + (age == 0 ? std::string() : "." + std::to_string(age));
}

}  // namespace

Outcome<std::string> keepUnreadableFile(const std::string& path) {
    if (!pathExists(path)) return std::string();
    // A copy that cannot move on (one is missing, or something else is in the way) is simply replaced.
    for (int age = kUnreadableCopiesKept - 1; age > 0; --age) {
        if (pathExists(copyName(path, age - 1)))
            std::rename(copyName(path, age - 1).c_str(), copyName(path, age).c_str());
    }
    const std::string kept = copyName(path, 0);
    if (std::rename(path.c_str(), kept.c_str()) != 0)
        return Outcome<std::string>::failure("cannot move " + path + " aside to " + kept + ": " + std::strerror(errno));
    return kept;
}

}  // namespace engine
