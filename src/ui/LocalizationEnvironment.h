// The desktop's preferred interface languages, read from the locale environment variables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Answers the value of one environment variable, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Locale names, most preferred first: the entries of the colon-separated LANGUAGE list, then
// LC_ALL, LC_MESSAGES and LANG. Entries without a language ("C", "POSIX", empty) and repeats
// are left out. The names are returned as written, e.g. "fr_CA.UTF-8".
std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& lookup);

// The same, read from this process's environment.
std::vector<std::string> preferredLanguagesFromEnvironment();

}  // namespace ui
