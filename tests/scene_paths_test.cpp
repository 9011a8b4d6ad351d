// The game scene holds every element the game addresses by path, with the text key it is meant to show,
// starts with its dialogs hidden and gives fingers targets of a useful size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "ui/LocalizationManager.h"

using engine::Engine;
using engine::EngineOptions;
using engine::InputEvent;
using engine::SceneObject;
namespace eui = engine::ui;

namespace {

// Checks the loaded "Game" scene against a text file of element paths and against rules on
// visibility, size, placement and language. readPaths turns the file into PathEntry records, using
// isKey to split a text key off the end of a line and expand to multiply lines that hold number
// ranges. The fixture loads the scene anew for each test, sends a 1280 by 720 resize and runs one
// frame, so the tests start from a laid-out landscape screen. The last test goes from the keys
// found in the scene to the localization tables and back to the labels.
struct PathEntry {
    std::string path;
    std::string key;  // empty when the element shows no fixed text
    // One-based line of the text file, shared by all entries expanded from it; it serves the
    // failure trace.
    int line = 0;
};

// "{a..b}" in a line stands for each number from a to b.
std::vector<std::string> expand(const std::string& pattern) {
    // Each search starts where the one before it stopped, and a search from npos finds nothing, so
    // a missing "{" or ".." carries through to the check below and the text comes back unchanged
    // as the sole result.
    const std::size_t open = pattern.find('{');
    const std::size_t dots = pattern.find("..", open);
    const std::size_t close = pattern.find('}', dots);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos) return {pattern};
    // For "Back{1..3}/X", open is 4, dots 6 and close 9, which cuts out "1" and "3" and yields
    // Back1/X, Back2/X and Back3/X. std::stoi throws when a bound doesn't start with a number.
    const int first = std::stoi(pattern.substr(open + 1, dots - open - 1));
    const int last = std::stoi(pattern.substr(dots + 2, close - dots - 2));
    std::vector<std::string> out;
    // The tail after the brace is expanded too, so ranges multiply: "A{1..2}B{3..4}" gives A1B3,
    // A1B4, A2B3, A2B4. A first number above the last gives an empty list.
    for (int i = first; i <= last; ++i)
        for (auto& rest : expand(pattern.substr(close + 1)))
            out.push_back(pattern.substr(0, open) + std::to_string(i) + rest);
    return out;
}

bool isKey(const std::string& word) {
    // The empty check is needed because all_of holds for an empty range. The lambda takes unsigned
    // char since isupper and isdigit are undefined for negative char values.
    return !word.empty() && std::all_of(word.begin(), word.end(),
                                        [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
}

// Each line: a path (which may hold spaces, as "Mask/Rate us/Text" does), then optionally a key in capitals.
std::vector<PathEntry> readPaths() {
    // A file that can't be opened makes the first getline fail, so the list comes back empty and
    // the caller's ASSERT_FALSE reports it.
    std::ifstream in(std::string(SOLITAIRE_TEST_DATA_DIR) + "/scene_paths.txt");
    std::vector<PathEntry> entries;
    std::string line;
    // The count goes up in the loop header, so skipped blank and comment lines are counted and the
    // number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::string path = line, key;
        // Only the last word can be a key. In "Mask/Rate us/Text" that word is "us/Text", which
        // has small letters, so the whole line stays the path.
        const std::size_t space = line.find_last_of(" \t");
        if (space != std::string::npos && isKey(line.substr(space + 1))) {
            // Steps back over the run of blanks before the key, so columns may be aligned with
            // several spaces or tabs.
            const std::size_t end = line.find_last_not_of(" \t", space);
            const std::string head = end == std::string::npos ? std::string{} : line.substr(0, end + 1);
            // Without a slash in front, the capitals are taken as part of the name, and the line
            // remains one path with a space in it.
            if (head.find('/') != std::string::npos) {
                path = head;
                key = line.substr(space + 1);
            }
        }
        for (auto& p : expand(path)) entries.push_back({p, key, number});
    }
    return entries;
}

// Top-level names, including the gray backdrop and the toast, which must start hidden along with
// the popups.
const char* dialogs[] = {"settingsPopupLandscape",
                         "settingsPopupPortrait",
                         "scoringPopup",
                         "customizationPopup",
                         "statsPopup",
                         "newGamePopup",
                         "noMoreMovePopup",
                         "autoCompletePopup",
                         "undoPopup",
                         "winPopup",
                         "ratePopup",
                         "informationPopup",
                         "quitPopup",
                         "updatePopup",
                         "grayBackground",
                         "Toast"};

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.loadScene("Game");
        resize(1280, 720);
    }
    void resize(int w, int h) {
        // A frame follows the event so that the new size has been handled before a test reads
        // visibility or rectangles.
        engine.pushEvent(InputEvent::resize(w, h));
        engine.runFrame(1.0 / 60.0);
    }
    Engine engine{nullptr, EngineOptions{SOLITAIRE_ASSET_DIR, {}}};
    // Declared after the engine it refers to, hence built after it and destroyed before it.
    eui::UiRoot interface { engine };
};

}  // namespace

TEST_F(GameSceneTest, EveryNamedPathResolvesWithItsTextKey) {
    const auto entries = readPaths();
    ASSERT_FALSE(entries.empty());
    for (const auto& e : entries) {
        SCOPED_TRACE("scene_paths.txt line " + std::to_string(e.line) + ": " + e.path);
        SceneObject* object = eui::findElement(engine, e.path);
        // A path the interface lookup doesn't resolve gets a second try in the scene itself.
        if (!object) object = engine.scene().find(e.path);
        // A fatal check, because the lines below use the pointer; the test ends at the first path
        // that is missing.
        ASSERT_NE(object, nullptr);
        if (e.key.empty()) continue;
        const auto* text = object->getComponent<eui::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->key(), e.key);
    }
}

TEST_F(GameSceneTest, DialogsStartHiddenAndTheLandscapeBarShows) {
    for (const char* name : dialogs) EXPECT_FALSE(eui::shown(engine, name)) << name;
    // SetUp leaves the screen at 1280 by 720, so the landscape pair is the one expected to show.
    EXPECT_TRUE(eui::shown(engine, "panelLandscape"));
    EXPECT_TRUE(eui::shown(engine, "infoLandscape"));
    EXPECT_FALSE(eui::shown(engine, "panelPortrait"));
    EXPECT_FALSE(eui::shown(engine, "infoPortrait"));
    // Undo and auto-complete share a slot; only undo shows at first.
    EXPECT_TRUE(eui::shown(engine, "panelLandscape/UndoButton"));
    EXPECT_FALSE(eui::shown(engine, "panelLandscape/AutoCompleteButton"));
}

TEST_F(GameSceneTest, EveryControlIsAtLeastAFingerWide) {
    // Walks the whole object tree with an explicit stack and doesn't look at the active state, so
    // controls in hidden dialogs are measured too.
    std::vector<SceneObject*> pending{&engine.scene().root()};
    int controls = 0;
    while (!pending.empty()) {
        SceneObject* o = pending.back();
        pending.pop_back();
        for (const auto& child : o->children()) pending.push_back(child.get());
        if (!o->getComponent<eui::Button>() && !o->getComponent<eui::Toggle>() && !o->getComponent<eui::Switch>())
            continue;
        ++controls;
        const eui::Rect r = o->getComponent<eui::RectTransform>()->rect();
        // The shorter side counts: a control of 200 by 40 fails.
        EXPECT_GE(std::min(r.width(), r.height()), 48.0f) << o->path();
    }
    // Guards against a pass without substance, as would happen if the walk found few controls or
    // none.
    EXPECT_GT(controls, 100);
}

TEST_F(GameSceneTest, BarsLieAlongTheEdgeOfTheirOrientation) {
    const auto left = eui::screenRect(engine, "panelLandscape");
    EXPECT_NEAR(left->x, 0.0f, 0.01f);
    EXPECT_NEAR(left->height, 720.0f, 0.01f);
    EXPECT_NEAR(left->width, 97.6f, 0.01f);

    // The portrait bar is measured after turning the screen; the info block further down needs
    // landscape again.
    resize(720, 1280);
    const auto bottom = eui::screenRect(engine, "panelPortrait");
    EXPECT_NEAR(bottom->y + bottom->height, 1280.0f, 0.01f);
    EXPECT_NEAR(bottom->width, 720.0f, 0.01f);
    // The right-handed info block ends 40 units from the right edge, above the bottom.
    resize(1280, 720);
    const auto score = eui::screenRect(engine, "infoLandscape/ScoreText");
    EXPECT_NEAR(score->x + score->width, 1240.0f, 0.01f);
}

TEST_F(GameSceneTest, EveryKeyTheSceneCarriesIsAnInterfaceTextAndFollowsTheLanguage) {
    const auto required = ui::LocalizationManager::requiredKeys();
    const auto keys = eui::textKeys(engine);
    ASSERT_FALSE(keys.empty());
    // One direction only: a required key that no scene element carries is not reported here.
    for (const auto& key : keys) EXPECT_NE(std::find(required.begin(), required.end(), key), required.end()) << key;

    ui::LocalizationManager texts(SOLITAIRE_ASSET_DIR, {"de_DE.UTF-8"});
    ASSERT_TRUE(texts.setLanguage("de"));
    eui::applyTexts(engine, [&texts](std::string_view key) { return texts.text(key); });
    // The paths mix a visible bar with a portrait block and popups that are hidden now, so
    // applyTexts has to reach inactive elements as well.
    for (const char* path : {"panelLandscape/HintButton/Text", "infoPortrait/MoveText", "newGamePopup/Title/Text",
                             "settingsPopupPortrait/Mask/ScrollView/Viewport/Content/Sounds/UnderText"}) {
        const auto* text = eui::findElement<eui::Text>(engine, path);
        EXPECT_EQ(text->text(), texts.text(text->key())) << path;
    }
    // This switches the table but not the labels, as applyTexts isn't called again. The title
    // still holds the German text, and its difference from the English one shows that the loop
    // above didn't merely compare English with English.
    texts.setLanguage("en");
    EXPECT_NE(eui::findElement<eui::Text>(engine, "newGamePopup/Title/Text")->text(), texts.text("NEW_GAME"));
}
