// Language tags taken from system locale names such as "fr_CA.UTF-8", "de-DE" or "sr_RS@latin".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct LanguageTag {
    std::string language;  // lower-case primary subtag: "fr"
    std::string full;      // lower-case, hyphen-joined tag: "fr-ca"
};

// Nothing for names that carry no language: empty, "C", "POSIX", "C.UTF-8" or malformed.
std::optional<LanguageTag> parseLocaleName(std::string_view name);

}  // namespace ui
