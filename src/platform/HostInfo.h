// What a desktop tells about itself: the machine's name, the kernel, and the user's preferred languages.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

std::string hostName();
// "sysname release version" of the running kernel.
std::string kernelDescription();

// Reads an environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;
// LANGUAGE (a colon list), then LC_ALL, LC_MESSAGES and LANG, most preferred first, without the
// C and POSIX locales and without repeats.
std::vector<std::string> preferredLanguages(const EnvironmentLookup& lookup);
std::vector<std::string> preferredLanguages();

}  // namespace platform
