/*
 * Loads the JSON text tables once, keyed by file stem, and answers key lookups from the current
 * language with English behind it. Choosing a language goes through tableFor, which maps a table
 * code or a system locale name to the code of a loaded table, so current_ names a table that
 * exists. The constructor insists on the English one, and the set of tables does not change
 * afterwards. deviceLanguage merely reports a match; it takes a call to setLanguage to make it
 * current.
 */
#include "ui/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "engine/Log.h"
#include "ui/LocalizationLocale.h"

namespace ui {

namespace {

// The array size has to follow the list: an extra key does not compile, while a missing one leaves
// an empty string_view at the end. text() does not consult the list and accepts other keys too.
constexpr std::array<std::string_view, 106> kRequiredKeys = {
    "ABOUT",
    "AUTO_COMPLETE",
    "AUTO_COMPLETE_QUESTION",
    "BACKGROUND",
    "BACKGROUND_TAB",
    "BEST_MOVES",
    "BEST_SCORE",
    "BEST_TIME",
    "BEST_VEGAS_SCORE",
    "BEST_WIN_STREAK",
    "CANCEL",
    "CARD_BACK",
    "CARD_BACK_TAB",
    "CARD_FACE",
    "CARD_FACE_TAB",
    "COMPLETE",
    "CONGRATULATIONS",
    "CONTACT_US",
    "CUSTOMIZATION",
    "DAILY_DEAL",
    "DAILY_STATS",
    "DRAW_OPTION",
    "FOUNDATION_TO_TABLEAU",
    "GAMES_PLAYED",
    "GAMES_WON",
    "GO_BACK",
    "HINT",
    "INFORMATION",
    "LAYOUT_STYLE",
    "LEFT_HANDED",
    "LEFT_HANDED_UNDER_TEXT",
    "LOST_AT_MOVE",
    "MOVE",
    "NEW_BEST",
    "NEW_GAME",
    "NO",
    "NO_MORE_MOVES",
    "ONE_CARD",
    "ONE_CARD_OPTION",
    "ONE_CARD_UNDER_TEXT",
    "PAR",
    "PLAY_ANOTHER",
    "POINTS",
    "PRIVACY_POLICY",
    "QUIT_BUTTON",
    "QUIT_QUESTION",
    "QUIT_TITLE",
    "RATE_5_STARS_TEXT",
    "RATE_AND_SHARE_MESSAGE",
    "RATE_DONE",
    "RATE_MESSAGE",
    "RATE_TITLE",
    "RATE_US",
    "REPLAY_GAME",
    "RESET",
    "RESET_SCORES",
    "RESET_VEGAS_SCORE",
    "RIGHT_HANDED",
    "RIGHT_HANDED_UNDER_TEXT",
    "RULES",
    "SCORE",
    "SCORES",
    "SCORING",
    "SCORING_MODE",
    "SCORING_STANDARD",
    "SCORING_STANDARD_UNDER_TEXT",
    "SCORING_VEGAS",
    "SCORING_VEGAS_CUMULATIVE",
    "SCORING_VEGAS_CUMULATIVE_UNDER_TEXT",
    "SCORING_VEGAS_UNDER_TEXT",
    "SETTINGS",
    "SHARE",
    "SHARE_APP",
    "SHARE_COPIED",
    "SHARE_I_GOT",
    "SHARE_SCORE",
    "SHARE_TITLE",
    "SOLVER_INDICATOR",
    "SOLVER_INDICATOR_UNDER_TEXT",
    "SOLVER_OPTIONS",
    "SOUNDS",
    "SOUNDS_UNDER_TEXT",
    "START_NEW_GAME",
    "TABLEAU_TO_FOUNDATION",
    "TAKE_EFFECT",
    "THREE_CARD",
    "THREE_CARDS_OPTION",
    "THREE_CARDS_UNDER_TEXT",
    "TIME",
    "TIME_BONUS",
    "TIME_BONUS_RULE",
    "TIME_MINUS",
    "TURN_OVER",
    "UNDO",
    "UNDO_LOSING_MOVE",
    "UNDO_OK",
    "UNDO_QUESTION",
    "UNDO_TITLE",
    "VEGAS_WARNING",
    "WASTE_TO_FOUNDATION",
    "WASTE_TO_TABLEAU",
    "WINNABLE_DEALS",
    "WINNABLE_DEALS_UNDER_TEXT",
    "WINNABLE_DEAL_NOT_READY",
    "WIN_STREAK",
    "YES",
};

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Table files in name order, so that skipped files are reported the same way on every run.
std::vector<std::filesystem::path> tableFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // Taking an error code here lets a missing or unreadable folder surface as LocalizationError,
    // with the path in its message.
    if (error) {
        throw LocalizationError("Cannot list the text tables in " + folder.string() + ": " + error.message());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

LocalizationManager::LocalizationManager(const std::filesystem::path& assetDir,
                                         std::vector<std::string> preferredLanguages)
    : preferredLanguages_(std::move(preferredLanguages)) {
    const std::filesystem::path folder = assetDir / "lang";
    for (const auto& file : tableFiles(folder)) {
        try {
            // The stem becomes the table code, so "pt-BR.json" is stored as "pt-BR". A file that
            // fails throws out of readTextTable before anything is inserted, and the catch lets
            // the loop go on to the next one.
            tables_.emplace(file.stem().string(), readTextTable(file));
        } catch (const std::exception& e) {
            engine::log::warning("Skipping text table " + file.string() + ": " + e.what());
        }
    }
    if (findTable(fallbackLanguage) == nullptr) {
        throw LocalizationError("No usable English text table (" + (folder / "en.json").string() + ")");
    }
}

std::span<const std::string_view> LocalizationManager::requiredKeys() { return kRequiredKeys; }

std::optional<std::string> LocalizationManager::deviceLanguage() const {
    for (const auto& locale : preferredLanguages_) {
        // Preference order decides, not how exact the match is: for {"fr_CA.UTF-8", "en_US"} with
        // tables "en" and "fr", the first entry already gives "fr".
        if (auto code = tableFor(locale)) {
            return code;
        }
    }
    return std::nullopt;
}

bool LocalizationManager::setLanguage(std::string_view codeOrLocale) {
    auto code = tableFor(codeOrLocale);
    if (!code) {
        return false;
    }
    current_ = std::move(*code);
    return true;
}

std::vector<std::string> LocalizationManager::languages() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables_) {
        codes.push_back(code);
    }
    return codes;
}

std::string LocalizationManager::text(std::string_view key) const {
    // With English current the same table is searched twice, which changes nothing. A key present
    // with an empty text counts as found and does not fall through to English.
    for (const std::string_view code : {std::string_view(current_), fallbackLanguage}) {
        if (const TextTable* table = findTable(code)) {
            if (const auto found = table->find(key); found != table->end()) {
                return found->second;
            }
        }
    }
    return std::string(key);
}

// A table named exactly wins; otherwise a table for the whole tag ("pt-BR" for "pt_BR.UTF-8"),
// then one for the bare language ("pt").
std::optional<std::string> LocalizationManager::tableFor(std::string_view codeOrLocale) const {
    if (findTable(codeOrLocale) != nullptr) {
        return std::string(codeOrLocale);
    }
    const auto tag = parseLocaleName(codeOrLocale);
    if (!tag) {
        return std::nullopt;
    }
    // For "pt_BR.UTF-8" the candidates are "pt-br" and then "pt". Codes are lowered for the
    // comparison but returned as stored, because findTable matches case exactly. A lone "pt-BR"
    // table does not serve "pt_PT", whose candidates are "pt-pt" and "pt".
    for (const std::string& wanted : {tag->full, tag->language}) {
        for (const auto& [code, table] : tables_) {
            if (lowerAscii(code) == wanted) {
                return code;
            }
        }
    }
    return std::nullopt;
}

// std::less<> on the map allows the lookup by string_view without building a string. The pointer
// stays valid because tables are added only in the constructor.
const TextTable* LocalizationManager::findTable(std::string_view code) const {
    const auto found = tables_.find(code);
    return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace ui
