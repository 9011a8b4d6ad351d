// The one-time pass over the interface: the player's language, every dialog's texts by key, and the preview
// pictures of the customization rows and dialog in the resolution chosen at start.
#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"
#include "ui/InterfaceTexts.h"
#include "ui/LocalizationManager.h"

namespace {

// A missing parent, element or Image is passed over, and the texture is then not requested either.
void setTexture(engine::Engine& engine, engine::SceneObject* parent, const std::string& path, const std::string& file) {
    engine::SceneObject* object = parent ? parent->find(path) : nullptr;
    if (auto* image = object ? object->getComponent<engine::ui::Image>() : nullptr)
        image->setTexture(&engine.resources().texture(file));
}

// The settings rows show fixed samples, whatever the player has chosen.
void loadSettingsPreviews(engine::Engine& engine, engine::SceneObject* settings, const std::string& quality) {
    static constexpr std::array<const char*, 3> fronts{"/Set1/1_11", "/Set2/3_12", "/Set4/0_13"};
    static constexpr std::array<int, 3> backs{1, 12, 4};
    const std::string row = "Mask/ScrollView/Viewport/Content/Customization/";
    // One index serves both arrays, so they must stay the same length. With i = 1, Front2 gets
    // "/Set2/3_12" and Back2 gets "back12".
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        setTexture(engine, settings, row + "Front/Front" + n, "Textures/Cards/" + quality + fronts[i]);
        setTexture(engine, settings, row + "Back/Back" + n,
                   "Textures/Backs/" + quality + "/back" + std::to_string(backs[i]));
    }
}

// Fills four sample cards for each of the six face sets and one picture for each of the eighteen
// backs. The quality is a folder name in the path: for set 2 in HD, Card1 comes from
// "Textures/Cards/HD/Set0/3_10" and Card2 from "Textures/Cards/HD/Set2/0_11".
void loadCustomizationPreviews(engine::Engine& engine, engine::SceneObject* dialog, const std::string& quality) {
    const std::string cards = "Textures/Cards/" + quality + "/Set";
    for (int set = 1; set <= 6; ++set) {
        const std::string item = "Mask/FrontScrollView/Viewport/Content/Set" + std::to_string(set) + "/";
        const std::string own = std::to_string(set);
        // Sets 3 and 6 have their own number cards; the others share those of set 0.
        setTexture(engine, dialog, item + "Card1", cards + (set == 3 || set == 6 ? own : "0") + "/3_10");
        setTexture(engine, dialog, item + "Card2", cards + own + "/0_11");
        setTexture(engine, dialog, item + "Card3", cards + own + "/2_12");
        setTexture(engine, dialog, item + "Card4", cards + own + "/1_13");
    }
    for (int back = 1; back <= 18; ++back) {
        const std::string n = std::to_string(back);
        setTexture(engine, dialog, "Mask/BackScrollView/Viewport/Content/Back" + n,
                   "Textures/Backs/" + quality + "/back" + n);
    }
}

}  // namespace

// Works once. Without a localization it returns before the flag is set, so a later call can still
// do the pass.
void GameScript::SetLocalizationAndMenuApparences() {
    if (localizationDone || !localization) return;
    localizationDone = true;
    const auto language = localization->deviceLanguage();
    // The language has to be set before applyInterfaceTexts reads any text; a device language that
    // cannot be told falls back to the default one.
    localization->setLanguage(language ? *language : ui::LocalizationManager::fallbackLanguage);
    applyInterfaceTexts();
    // The pass runs before the dialogs are wired, so the dialog is found by its name.
    loadCustomizationPreviews(engine_, engine_.scene().root().findNamed("customizationPopup"), HDCards ? "HD" : "SD");
}

// Walks the assignments in runs of the same owner, so each dialog is looked up once per run, not
// once per text. It reads localization unchecked, so the caller must make sure there is one. A
// dialog, element or label that is missing is skipped.
void GameScript::applyInterfaceTexts() {
    const engine::SceneObject& root = engine_.scene().root();
    const std::string quality = HDCards ? "HD" : "SD";
    // Only a view of the owner's name is kept, and it is read again after the loop, so the names
    // in the assignments must outlive the loop.
    std::string_view owner;
    engine::SceneObject* dialog = nullptr;
    // Runs when a run of texts ends and adds the preview pictures if the run belonged to a
    // settings dialog. It reads owner and dialog by reference, so it must be called before they
    // move on to the next run.
    const auto finishDialog = [&] {
        if (owner == "settingsPopupLandscape" || owner == "settingsPopupPortrait")
            loadSettingsPreviews(engine_, dialog, quality);
    };
    for (const ui::TextAssignment& assignment : ui::interfaceTextAssignments()) {
        if (assignment.owner != owner) {
            finishDialog();
            owner = assignment.owner;
            dialog = root.findNamed(owner);
        }
        engine::SceneObject* element = dialog ? dialog->find(assignment.path) : nullptr;
        if (auto* label = element ? element->getComponent<engine::ui::Text>() : nullptr)
            label->setText(localization->text(assignment.key));
    }
    // The last run has no following owner to end it, so without this call its previews would stay
    // unloaded if it is a settings dialog.
    finishDialog();
}
