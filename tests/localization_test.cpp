// The interface text tables and the choice of language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "ui/InterfaceTexts.h"
#include "ui/LocalizationManager.h"

using ui::LocalizationError;
using ui::LocalizationManager;

namespace {

// Every text the interface asks for: the component's own list, the one place the keys are kept.
std::set<std::string> interfaceKeys() {
    // The list is held in a variable so that both iterators come from the same container. The set
    // drops duplicates, which the first test uses to find them.
    const auto keys = LocalizationManager::requiredKeys();
    return {keys.begin(), keys.end()};
}

// Two sources of tables: the shipped ones, whose content is itself under test, and small fixtures
// that give the lookup and loading tests fixed words, so editing a translation doesn't break them.
const std::filesystem::path kAssets = SOLITAIRE_ASSET_DIR;
const std::filesystem::path kFixtures = std::filesystem::path(SOLITAIRE_TEST_DATA_DIR) / "l10n";

// Reads the files directly, without the manager, so that its answers can be compared with an
// independent reading. The file name without its extension is the language code, and a malformed
// file throws and fails the test. The map puts the codes in sorted order, whatever order the
// directory gives.
std::map<std::string, nlohmann::json> shippedTables() {
    std::map<std::string, nlohmann::json> tables;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "lang")) {
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            tables[entry.path().stem().string()] = nlohmann::json::parse(in);
        }
    }
    return tables;
}

// The cast is needed because ispunct is undefined for negative values, and the bytes of accented
// letters in UTF-8 are negative where char is signed.
bool separatesNumber(char c) { return c == ' ' || std::ispunct(static_cast<unsigned char>(c)); }

}  // namespace

TEST(LocalizationKeys, ComponentListHoldsEveryKeyTheSceneUsesOnce) {
    const std::set<std::string> listed = interfaceKeys();
    // The set holds each key once, so a smaller size than the list's means a duplicate.
    EXPECT_EQ(listed.size(), LocalizationManager::requiredKeys().size()) << "a key is listed twice";
    for (const ui::TextAssignment& assignment : ui::interfaceTextAssignments())
        EXPECT_TRUE(listed.count(assignment.key))
            << assignment.owner << "/" << assignment.path << ": " << assignment.key;
}

TEST(ShippedTables, CoverTheMainLanguages) {
    const auto tables = shippedTables();
    for (const char* code : {"en", "fr", "de", "it", "es", "pt"}) {
        EXPECT_TRUE(tables.count(code)) << code;
    }
}

TEST(ShippedTables, HoldEveryKeyAndNothingElseWithTexts) {
    const std::set<std::string> keys = interfaceKeys();
    for (const auto& [code, table] : shippedTables()) {
        ASSERT_TRUE(table.is_object()) << code;
        std::set<std::string> present;
        for (const auto& [key, value] : table.items()) {
            present.insert(key);
            EXPECT_TRUE(keys.count(key)) << code << ": unknown key " << key;
            // An ASSERT, since reading a non-text value as a string in the next check would throw.
            ASSERT_TRUE(value.is_string()) << code << ": " << key;
            EXPECT_FALSE(value.get<std::string>().empty()) << code << ": empty " << key;
        }
        // The loop above finds keys too many, this one keys too few; together they require exactly
        // the component's list.
        for (const auto& key : keys) {
            EXPECT_TRUE(present.count(key)) << code << ": missing " << key;
        }
    }
}

// The share text is glued together as SHARE_I_GOT + score + SHARE_SCORE.
TEST(ShippedTables, ShareSentenceKeepsTheScoreApartFromWords) {
    for (const auto& [code, table] : shippedTables()) {
        const std::string before = table.at("SHARE_I_GOT");
        const std::string after = table.at("SHARE_SCORE");
        // The text before the score must end in a space or punctuation and the one after it must
        // begin with one, or a score of 120 would read like "got120points". Both texts must be
        // non-empty here, which the previous test checks.
        EXPECT_TRUE(separatesNumber(before.back())) << code << ": \"" << before << "\"";
        EXPECT_TRUE(separatesNumber(after.front())) << code << ": \"" << after << "\"";
    }
}

TEST(ShippedTables, AllLoadAndAnswerInTheirLanguage) {
    // Has to exist before the manager, whose constructor loads the tables and would log any
    // trouble.
    engine::log::Capture captured;
    LocalizationManager manager(kAssets, {});
    EXPECT_EQ(captured.text(), "");

    const auto tables = shippedTables();
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables) {
        codes.push_back(code);
    }
    // Compares the order too: the codes come from a sorted map, so the manager must list its
    // languages sorted.
    EXPECT_EQ(manager.languages(), codes);
    ASSERT_TRUE(manager.setLanguage("de"));
    EXPECT_EQ(manager.text("NEW_GAME"), tables.at("de").at("NEW_GAME").get<std::string>());
}

// Preferences are tried in order, and one without a table is passed over: there is no German
// fixture, so de-DE gives way to fr-BE. Encoding and @ suffixes are ignored, as is letter case. An
// exact region wins, pt_BR giving pt-BR, otherwise the plain language is used, as pt_PT gives pt.
TEST(DeviceLanguage, PicksTheFirstPreferredLanguageWithATable) {
    struct Case {
        std::vector<std::string> preferred;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {{"fr_CA.UTF-8", "en_US"}, "fr"}, {{"de-DE", "fr-BE"}, "fr"}, {{"sv_SE.UTF-8", "de_AT", "fr_FR"}, "fr"},
        {{"pt_BR.UTF-8"}, "pt-BR"},       {{"pt_PT@euro"}, "pt"},     {{"PT-br"}, "pt-BR"},
        {{"C", "POSIX", "en_GB"}, "en"},  {{"sv_SE"}, std::nullopt},  {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const LocalizationManager manager(kFixtures / "tables", c.preferred);
        EXPECT_EQ(manager.deviceLanguage(), c.expected) << (c.preferred.empty() ? "(none)" : c.preferred.front());
    }
}

TEST(DeviceLanguage, UnsupportedDeviceFallsBackToEnglish) {
    LocalizationManager manager(kAssets, {"xx_YY.UTF-8"});
    ASSERT_FALSE(manager.deviceLanguage());
    // French is chosen first so that the return to the fallback is a real change; a new manager
    // already starts in English.
    ASSERT_TRUE(manager.setLanguage("fr"));
    ASSERT_TRUE(manager.setLanguage(LocalizationManager::fallbackLanguage));
    EXPECT_EQ(manager.currentLanguage(), "en");
    EXPECT_EQ(manager.text("NEW_GAME"), "New game");
}

TEST(Lookup, FallsBackToEnglishThenToTheKey) {
    LocalizationManager manager(kFixtures / "tables", {});
    EXPECT_EQ(manager.currentLanguage(), "en");
    ASSERT_TRUE(manager.setLanguage("fr"));
    EXPECT_EQ(manager.text("HELLO"), "Bonjour");
    // This key is missing from the French fixture but present in the English one; the next is in
    // neither and comes back as it is.
    EXPECT_EQ(manager.text("ONLY_ENGLISH"), "Only in English");
    EXPECT_EQ(manager.text("NOWHERE"), "NOWHERE");
}

TEST(Lookup, ChangesLanguageByCodeOrLocaleAndRefusesUnknownOnes) {
    LocalizationManager manager(kFixtures / "tables", {});
    ASSERT_TRUE(manager.setLanguage("pt_BR.UTF-8"));
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
    EXPECT_EQ(manager.text("HELLO"), "Oi");

    // A refused choice returns false and must leave the language as it was.
    EXPECT_FALSE(manager.setLanguage("sv"));
    EXPECT_FALSE(manager.setLanguage(""));
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
}

TEST(Loading, SkipsBrokenTablesWithOneLineEach) {
    engine::log::Capture captured;
    LocalizationManager manager(kFixtures / "broken", {});
    const std::string log = captured.text();

    EXPECT_EQ(manager.languages(), (std::vector<std::string>{"en", "fr"}));
    // Counts line ends, so a message that runs over two lines fails as surely as a missing one.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
    for (const char* file : {"de.json", "it.json", "es.json", "pt.json", "nl.json"}) {
        EXPECT_NE(log.find(file), std::string::npos) << file << " not named in:\n" << log;
    }
    // For the table with a value that isn't text, the log must name the key as well as the file.
    EXPECT_NE(log.find("\"HELLO\""), std::string::npos) << "the non-text value is not named";
    EXPECT_FALSE(manager.setLanguage("de"));
}

TEST(Loading, ReportsMissingEnglish) {
    engine::log::Capture captured;
    // Other broken tables are skipped, but without English the last fallback is gone, so
    // construction itself fails. A folder that doesn't exist gives the same error type.
    EXPECT_THROW(LocalizationManager(kFixtures / "no-english", {}), LocalizationError);
    EXPECT_NE(captured.text().find("en.json"), std::string::npos);
    EXPECT_THROW(LocalizationManager(kFixtures / "does-not-exist", {}), LocalizationError);
}
