/*
 * Reduces a locale name to a lower-case, hyphen-joined tag and accepts it only when the first part
 * is two or three letters: "sr_RS@latin" is cut to "sr_RS" and gives the language "sr" and the
 * full tag "sr-rs".
 */
#include "ui/LocalizationLocale.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

bool isAsciiAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

char lowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The codeset (".UTF-8") and modifier ("@euro") say nothing about the language.
std::string_view withoutCodesetAndModifier(std::string_view name) { return name.substr(0, name.find_first_of(".@")); }

}  // namespace

std::optional<LanguageTag> parseLocaleName(std::string_view name) {
    const std::string_view base = withoutCodesetAndModifier(name);
    if (base == "C" || base == "POSIX") {
        return std::nullopt;
    }
    std::string full;
    full.reserve(base.size());
    for (const char c : base) {
        full.push_back(c == '_' ? '-' : lowerAscii(c));
    }
    const std::string language = full.substr(0, full.find('-'));
    const bool languageIsLetters = std::all_of(language.begin(), language.end(), isAsciiAlpha);
    // all_of is true for an empty string, so the length check is what turns away an empty name or
    // one that starts with an underscore.
    if (language.size() < 2 || language.size() > 3 || !languageIsLetters) {
        return std::nullopt;
    }
    return LanguageTag{language, full};
}

}  // namespace ui
