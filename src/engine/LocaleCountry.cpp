/*
 * Cuts a two-letter country out of a locale name and returns it in upper case.
 */
#include "engine/LocaleCountry.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::optional<std::string> countryOfLocale(const std::string& locale) {
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    // In "de_DE.UTF-8" the underscore is at 2 and the dot at 5, leaving 5 - 2 - 1 = 2 letters.
    const auto end = locale.find_first_of(".@", underscore);
    std::string country = locale.substr(underscore + 1,
                                        end == std::string::npos ? std::string::npos : end - underscore - 1);
    if (country.size() != 2) return std::nullopt;
    for (char& c : country) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return country;
}

std::optional<std::string> preferredLocaleCountry() {
    // An empty variable counts as unset, but LC_ALL=C gives none even when LANG is de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return countryOfLocale(value);
    return std::nullopt;
}

}  // namespace engine
