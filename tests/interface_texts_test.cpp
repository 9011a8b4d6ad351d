// The one-time text pass: every word of every dialog comes from its key in the player's language, every key
// has a text in every shipped language, and the pass runs once per run.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "dialog_fixture.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/InterfaceTexts.h"
#include "ui/LocalizationManager.h"

namespace {

// Visits a node before its children, to any depth, and does not ask whether a node is active, so
// closed dialogs are covered too.
void eachText(engine::SceneObject& node, const std::function<void(engine::SceneObject&, engine::ui::Text&)>& visit) {
    if (auto* text = node.getComponent<engine::ui::Text>()) visit(node, *text);
    for (std::size_t i = 0; i < node.childCount(); ++i) eachText(*node.child(i), visit);
}

class InterfaceTextsTest : public DialogTest {
protected:
    void startIn(const std::string& locale) {
        // The running game holds a bare pointer to the manager, so it has to stop before the next
        // line replaces the manager and destroys the old one.
        stop();
        // The single locale in the list stands in for the device's language setting.
        manager = std::make_unique<ui::LocalizationManager>(SOLITAIRE_ASSET_DIR, std::vector<std::string>{locale});
        sceneSetup = [this](engine::Engine& e) {
            // The UiRoot is created before the scene is loaded and kept in a fixture member, so it
            // lives on after this setup function returns.
            interface = std::make_unique<engine::ui::UiRoot>(e);
            e.loadScene("Game");
        };
        // The manager is handed over through the start callback; without one the text pass would
        // not count as done.
        startGameWith(1280, 720, [this](GameScript& g) { g.localization = manager.get(); });
        settle();
    }
    // Takes the first canvas and needs the scene to be loaded with at least one.
    engine::SceneObject& canvas() { return *engine::ui::canvases(*engine).front(); }

    std::unique_ptr<ui::LocalizationManager> manager;
};

}  // namespace

TEST_F(InterfaceTextsTest, EveryWordedElementOfTheSceneHasItsKeyInTheTable) {
    startIn("en_US");
    std::map<std::string, std::string> assigned;  // full path -> key
    for (const ui::TextAssignment& a : ui::interfaceTextAssignments()) {
        // The owner is searched by name under the whole root, then the path is followed from that
        // owner. These checks are ASSERTs because each following line dereferences the result.
        engine::SceneObject* owner = engine->scene().root().findNamed(a.owner);
        ASSERT_NE(owner, nullptr) << a.owner;
        engine::SceneObject* target = owner->find(a.path);
        ASSERT_NE(target, nullptr) << a.owner << "/" << a.path;
        ASSERT_NE(target->getComponent<engine::ui::Text>(), nullptr) << a.owner << "/" << a.path;
        // Keyed by full path, so two table rows that reach the same element by different owners
        // are still caught: emplace returns false for the second.
        EXPECT_TRUE(assigned.emplace(target->path(), a.key).second) << "assigned twice: " << target->path();
    }
    // The scene generator marks every text that is a word of the interface with its key.
    eachText(canvas(), [&](engine::SceneObject& node, engine::ui::Text& text) {
        // A text without a key is no word of the interface and needs no row in the table.
        if (text.key().empty()) return;
        const auto it = assigned.find(node.path());
        // Inside the lambda a failed ASSERT leaves only this visit, so the walk goes on and
        // reports the remaining elements too.
        ASSERT_NE(it, assigned.end()) << node.path() << " keeps its built-in text";
        EXPECT_EQ(it->second, text.key()) << node.path();
    });
}

TEST_F(InterfaceTextsTest, EveryKeyHasATextInEveryShippedLanguage) {
    startIn("en_US");
    // Joins the keys used by the scene with those required elsewhere; a key in both is checked
    // once.
    std::set<std::string> keys;
    for (const ui::TextAssignment& a : ui::interfaceTextAssignments()) keys.insert(a.key);
    for (const std::string_view key : ui::LocalizationManager::requiredKeys()) keys.insert(std::string(key));
    const std::string english = "en";
    for (const std::string& language : manager->languages()) {
        // If the switch failed, the loop below would test the previous language again under the
        // wrong name.
        ASSERT_TRUE(manager->setLanguage(language));
        for (const std::string& key : keys) {
            SCOPED_TRACE(language + " " + key);
            const std::string text = manager->text(key);
            EXPECT_FALSE(text.empty());
            // A lookup that gives back the key itself counts as a missing text, just like an empty
            // one.
            EXPECT_NE(text, key);
        }
    }
    EXPECT_GE(manager->languages().size(), 8u);
}

TEST_F(InterfaceTextsTest, ThePassShowsTheDeviceLanguageWithEnglishAsFallback) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The cases cover a locale with an encoding suffix, one with only a region, and one whose
    // language is not offered, which must end in English.
    for (const Case c : {Case{"fr_FR.UTF-8", "fr"}, Case{"de_DE", "de"}, Case{"ja_JP", "en"}}) {
        SCOPED_TRACE(c.locale);
        startIn(c.locale);
        EXPECT_EQ(manager->currentLanguage(), c.language);
        for (const ui::TextAssignment& a : ui::interfaceTextAssignments()) {
            // Dereferenced unchecked; the first test of this file is the one that reports a table
            // row without an element.
            engine::SceneObject* target = engine->scene().root().findNamed(a.owner)->find(a.path);
            const std::string& shownText = target->getComponent<engine::ui::Text>()->text();
            // The info texts are rewritten with the running values at once.
            if (std::string(a.owner).starts_with("info")) continue;
            EXPECT_EQ(shownText, manager->text(a.key)) << a.owner << "/" << a.path;
        }
    }
}

TEST_F(InterfaceTextsTest, ThePassRunsOncePerRunAndLoadsThePreviewsInTheChosenQuality) {
    startIn("fr_FR");
    auto* title = element("settingsPopupLandscape/Mask/Title/Text")->getComponent<engine::ui::Text>();
    // A marker that no translation contains: if resuming ran the pass again, it would be
    // overwritten with the French title.
    title->setText("changed by the game");
    game->onApplicationResume();
    EXPECT_EQ(title->text(), "changed by the game");
    const auto picture = [&](const std::string& path) {
        return element(path)->getComponent<engine::ui::Image>()->texture()->path();
    };
    // Follows the quality the game has chosen, so the expected paths hold for either setting.
    const std::string q = game->HDCards ? "HD" : "SD";
    const std::string row = "settingsPopupPortrait/Mask/ScrollView/Viewport/Content/Customization/";
    EXPECT_EQ(picture(row + "Front/Front2"), "Textures/Cards/" + q + "/Set2/3_12");
    EXPECT_EQ(picture(row + "Back/Back2"), "Textures/Backs/" + q + "/back12");
    const std::string faces = "customizationPopup/Mask/FrontScrollView/Viewport/Content/";
    EXPECT_EQ(picture(faces + "Set3/Card1"), "Textures/Cards/" + q + "/Set3/3_10");
    // The element's number is not always the folder's: the Set2 row here shows cards from Set0,
    // while Set3 and Set5 match their folders.
    EXPECT_EQ(picture(faces + "Set2/Card1"), "Textures/Cards/" + q + "/Set0/3_10");
    EXPECT_EQ(picture(faces + "Set5/Card4"), "Textures/Cards/" + q + "/Set5/1_13");
    EXPECT_EQ(picture("customizationPopup/Mask/BackScrollView/Viewport/Content/Back17"),
              "Textures/Backs/" + q + "/back17");
}

TEST_F(InterfaceTextsTest, WithoutATextManagerThePassWaitsForTheNextReturn) {
    startIn("de_DE");
    // startIn() has already completed the pass, so the flag is cleared to make it due again.
    game->localizationDone = false;
    ui::LocalizationManager* kept = game->localization;
    game->localization = nullptr;
    game->SetLocalizationAndMenuApparences();
    // The flag must stay false when there is no manager; otherwise the return below would skip the
    // pass and the texts would never be filled.
    EXPECT_FALSE(game->localizationDone);
    game->localization = kept;
    // Resuming is the retry: with the manager back, the pending pass completes.
    game->onApplicationResume();
    EXPECT_TRUE(game->localizationDone);
}
