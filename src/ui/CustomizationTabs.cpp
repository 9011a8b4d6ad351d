// The three tabs of the customization dialog: the chosen tab's button is tinted and only its list shows.
#include <array>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/GameScript.h"
#include "ui/PopupAnimation.h"

// Tab numbers run from 1 to 3, in the order front, back, background. Any other number, or a scene
// without the dialog, returns early and leaves the tabs as they were, so tab - 1 stays inside both
// arrays.
void GameScript::customizationPopupSelection(int selection) {
    if (selection < 1 || selection > 3 || !customizationPopup) return;
    static constexpr std::array<const char*, 3> buttons{"Mask/FrontButton", "Mask/BackButton", "Mask/BackgroundButton"};
    static constexpr std::array<const char*, 3> views{"Mask/FrontScrollView", "Mask/BackScrollView",
                                                      "Mask/BackgroundScrollView"};
    for (int tab = 1; tab <= 3; ++tab) {
        const bool chosen = tab == selection;
        engine::SceneObject* button = customizationPopup->find(buttons[tab - 1]);
        // Each pass also puts the unchosen buttons back to 255, which clears the tint of the tab
        // chosen before.
        if (auto* image = button ? button->getComponent<engine::ui::Graphic>() : nullptr)
            image->setColor(chosen ? engine::Color::grey(226) : engine::Color::grey(255));
        popup::setShown(customizationPopup->find(views[tab - 1]), chosen);
    }
    // Choosing 3 shows Line1 alone, 1 shows Line2 alone, and 2 hides both.
    popup::setShown(customizationPopup->find("Mask/Line1"), selection == 3);
    popup::setShown(customizationPopup->find("Mask/Line2"), selection == 1);
}
