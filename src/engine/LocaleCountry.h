// The country of the desktop's preferred locale, read from LC_ALL, LC_MESSAGES and LANG as the C library does.
#pragma once

#include <optional>
#include <string>

namespace engine {

// "de_DE.UTF-8" and "de_DE@euro" give "DE"; a locale without a country ("C", "de") gives none.
std::optional<std::string> countryOfLocale(const std::string& locale);
// The first of LC_ALL, LC_MESSAGES and LANG that is set decides; none when it names no country.
std::optional<std::string> preferredLocaleCountry();

}  // namespace engine
