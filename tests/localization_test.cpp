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

#include "ui/LocalizationEnvironment.h"
#include "ui/LocalizationManager.h"

using ui::LocalizationError;
using ui::LocalizationManager;

namespace {

// Every text the interface asks for. Each shipped table must hold exactly these.
const std::set<std::string> kInterfaceKeys = {
    "ABOUT",
    "AUTO_COMPLETE",
    "AUTO_COMPLETE_QUESTION",
    "BACKGROUND",
    "BACKGROUND_TAB",
    "BEST_MOVES",
    "BEST_SCORE",
    "BEST_TIME",
    "BEST_VEGAS_SCORE",
    "CANCEL",
    "CARD_BACK",
    "CARD_BACK_TAB",
    "CARD_FACE",
    "CARD_FACE_TAB",
    "COMPLETE",
    "CONGRATULATIONS",
    "CONTACT_US",
    "CUSTOMIZATION",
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
    "MOVE",
    "NEW_BEST",
    "NEW_GAME",
    "NO",
    "NO_MORE_MOVES",
    "ONE_CARD",
    "ONE_CARD_OPTION",
    "ONE_CARD_UNDER_TEXT",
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
    "UNDO_OK",
    "UNDO_QUESTION",
    "UNDO_TITLE",
    "VEGAS_WARNING",
    "WASTE_TO_FOUNDATION",
    "WASTE_TO_TABLEAU",
    "YES",
};

const std::filesystem::path kAssets = SOLITAIRE_ASSET_DIR;
const std::filesystem::path kFixtures = std::filesystem::path(SOLITAIRE_TEST_DATA_DIR) / "l10n";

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

bool separatesNumber(char c) { return c == ' ' || std::ispunct(static_cast<unsigned char>(c)); }

}  // namespace

TEST(LocalizationKeys, ComponentListIsTheInterfaceKeyList) {
    const auto keys = LocalizationManager::requiredKeys();
    const std::set<std::string> listed(keys.begin(), keys.end());
    EXPECT_EQ(listed.size(), keys.size()) << "a key is listed twice";
    EXPECT_EQ(listed, kInterfaceKeys);
}

TEST(ShippedTables, CoverTheMainLanguages) {
    const auto tables = shippedTables();
    for (const char* code : {"en", "fr", "de", "it", "es", "pt"}) {
        EXPECT_TRUE(tables.count(code)) << code;
    }
}

TEST(ShippedTables, HoldEveryKeyAndNothingElseWithTexts) {
    for (const auto& [code, table] : shippedTables()) {
        ASSERT_TRUE(table.is_object()) << code;
        std::set<std::string> present;
        for (const auto& [key, value] : table.items()) {
            present.insert(key);
            EXPECT_TRUE(kInterfaceKeys.count(key)) << code << ": unknown key " << key;
            ASSERT_TRUE(value.is_string()) << code << ": " << key;
            EXPECT_FALSE(value.get<std::string>().empty()) << code << ": empty " << key;
        }
        for (const auto& key : kInterfaceKeys) {
            EXPECT_TRUE(present.count(key)) << code << ": missing " << key;
        }
    }
}

// The share text is glued together as SHARE_I_GOT + score + SHARE_SCORE.
TEST(ShippedTables, ShareSentenceKeepsTheScoreApartFromWords) {
    for (const auto& [code, table] : shippedTables()) {
        const std::string before = table.at("SHARE_I_GOT");
        const std::string after = table.at("SHARE_SCORE");
        EXPECT_TRUE(separatesNumber(before.back())) << code << ": \"" << before << "\"";
        EXPECT_TRUE(separatesNumber(after.front())) << code << ": \"" << after << "\"";
    }
}

TEST(ShippedTables, AllLoadAndAnswerInTheirLanguage) {
    testing::internal::CaptureStderr();
    LocalizationManager manager(kAssets, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const auto tables = shippedTables();
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables) {
        codes.push_back(code);
    }
    EXPECT_EQ(manager.languages(), codes);
    ASSERT_TRUE(manager.setLanguage("de"));
    EXPECT_EQ(manager.text("NEW_GAME"), tables.at("de").at("NEW_GAME").get<std::string>());
}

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
    EXPECT_EQ(manager.text("ONLY_ENGLISH"), "Only in English");
    EXPECT_EQ(manager.text("NOWHERE"), "NOWHERE");
}

TEST(Lookup, ChangesLanguageByCodeOrLocaleAndRefusesUnknownOnes) {
    LocalizationManager manager(kFixtures / "tables", {});
    ASSERT_TRUE(manager.setLanguage("pt_BR.UTF-8"));
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
    EXPECT_EQ(manager.text("HELLO"), "Oi");

    EXPECT_FALSE(manager.setLanguage("sv"));
    EXPECT_FALSE(manager.setLanguage(""));
    EXPECT_EQ(manager.currentLanguage(), "pt-BR");
}

TEST(Loading, SkipsBrokenTablesWithOneLineEach) {
    testing::internal::CaptureStderr();
    LocalizationManager manager(kFixtures / "broken", {});
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(manager.languages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
    for (const char* file : {"de.json", "it.json", "es.json", "pt.json", "nl.json"}) {
        EXPECT_NE(log.find(file), std::string::npos) << file << " not named in:\n" << log;
    }
    EXPECT_NE(log.find("\"HELLO\""), std::string::npos) << "the non-text value is not named";
    EXPECT_FALSE(manager.setLanguage("de"));
}

TEST(Loading, ReportsMissingEnglish) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(LocalizationManager(kFixtures / "no-english", {}), LocalizationError);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("en.json"), std::string::npos);
    EXPECT_THROW(LocalizationManager(kFixtures / "does-not-exist", {}), LocalizationError);
}

TEST(DesktopLanguages, ReadsLanguageListThenLocaleVariables) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{{"LANGUAGE", "fr_CA:de"}, {"LANG", "en_US.UTF-8"}}, {"fr_CA", "de", "en_US.UTF-8"}},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "POSIX"}}, {"it_IT.UTF-8"}},
        {{{"LANGUAGE", "::pt_BR:"}, {"LC_ALL", "es_ES"}, {"LANG", "es_ES"}}, {"pt_BR", "es_ES"}},
        {{{"LANGUAGE", ""}, {"LANG", "C.UTF-8"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto lookup = [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.env.find(name);
            return found == c.env.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(ui::preferredLanguagesFromEnvironment(lookup), c.expected);
    }
}
