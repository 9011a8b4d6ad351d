/*
 * Gathers locale names from LANGUAGE first and then from the three single-valued variables,
 * passing them through one filter that drops names without a language and repeats, so the position
 * in the result is the order of preference.
 */
#include "ui/LocalizationEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "ui/LocalizationLocale.h"

namespace ui {

namespace {

void addIfLanguage(std::vector<std::string>& names, std::string_view name) {
    if (!parseLocaleName(name)) {
        return;
    }
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.emplace_back(name);
    }
}

void addColonList(std::vector<std::string>& names, std::string_view list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        // A missing colon yields npos, which min turns into the end of the list: "fr:de" gives
        // "fr" from 0 and "de" from 3, then start becomes 6 and the loop ends. The empty entry in
        // "fr::de" is dropped by addIfLanguage.
        const std::size_t end = std::min(list.find(':', start), list.size());
        addIfLanguage(names, list.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& lookup) {
    std::vector<std::string> names;
    if (const auto list = lookup("LANGUAGE")) {
        addColonList(names, *list);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = lookup(variable)) {
            addIfLanguage(names, *value);
        }
    }
    return names;
}

std::vector<std::string> preferredLanguagesFromEnvironment() {
    return preferredLanguagesFromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    });
}

}  // namespace ui
