// Interface texts by key, in the player's language when the game has it and in English otherwise.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/LocalizationTable.h"

namespace ui {

// The text tables cannot serve the game at all (no readable English table).
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owned by the application; the game holds a plain pointer and copes without one.
// One table per language lives in <assetDir>/lang/<code>.json as a flat {"KEY": "text"} object.
class LocalizationManager {
public:
    static constexpr std::string_view fallbackLanguage = "en";

    // Loads every table. A table that cannot be read or parsed is skipped with one line on
    // stderr. Throws LocalizationError when no usable English table is left.
    // `preferredLanguages` are the device's locale names, most preferred first
    // (e.g. {"fr_CA.UTF-8", "en_US"}). The current language starts as English.
    LocalizationManager(const std::filesystem::path& assetDir, std::vector<std::string> preferredLanguages);

    // Every key the interface asks for; each table is expected to hold all of them.
    static std::span<const std::string_view> requiredKeys();

    // The first preferred language that a table covers, as that table's code; nothing if none.
    std::optional<std::string> deviceLanguage() const;

    // Makes a language current, named by table code ("en") or locale name ("fr_CA.UTF-8").
    // Returns false and keeps the current language when no table covers it.
    bool setLanguage(std::string_view codeOrLocale);

    const std::string& currentLanguage() const { return current_; }

    // Codes of the loaded tables, sorted.
    std::vector<std::string> languages() const;

    // The key's text in the current language, else in English, else the key itself.
    std::string text(std::string_view key) const;

private:
    std::optional<std::string> tableFor(std::string_view codeOrLocale) const;
    const TextTable* findTable(std::string_view code) const;

    std::map<std::string, TextTable, std::less<>> tables_;
    std::vector<std::string> preferredLanguages_;
    std::string current_{fallbackLanguage};
};

}  // namespace ui
