// The dialogs' and hint mode's part of the automation state dump.
#include <nlohmann/json.hpp>

#include "cards/Card.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"

namespace {

// Written as a plain array in the order x, y, z, so (1, 2, 3) becomes [1, 2, 3].
nlohmann::json vec(const engine::Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Gives 0 for a missing object or one without a Sprite, so in the dump those look the same as a
// fully transparent sprite.
float spriteAlpha(const engine::SceneObject* object) {
    const auto* sprite = object ? object->getComponent<engine::Sprite>() : nullptr;
    return sprite ? sprite->material().color().a : 0.0f;
}

// The alpha is read from the copy's child at index 1, so the order of the card's children matters
// here. The copy must have its gameobject, which is used unchecked.
nlohmann::json copyState(const Card& copy) {
    const engine::SceneObject* front = copy.gameobject->child(1);
    return {{"name", copy.objectName()}, {"pos", vec(copy.gameobject->position())}, {"alpha", spriteAlpha(front)}};
}

}  // namespace

void GameScript::addDialogState(nlohmann::json& state) const {
    // Names follow the order of the list below, not the order of opening. Two can appear together
    // during a slide, since the settings dialog stays active until its move is done.
    nlohmann::json shown = nlohmann::json::array();
    for (const engine::SceneObject* dialog :
         {newGamePopup, autoCompletePopup, settingsPopupLandscape, settingsPopupPortrait, undoPopup, statsPopup,
          scoringPopup, winPopup, informationPopup, noMoreMovePopup, customizationPopup, quitPopup, ratePopup,
          updatePopup})
        if (dialog && dialog->activeSelf()) shown.push_back(dialog->name());
    state["dialogsShown"] = std::move(shown);
    const auto* backdrop = grayBackground ? grayBackground->getComponent<engine::ui::Graphic>() : nullptr;
    // Shown and alpha are separate because the win dialog activates the backdrop with alpha 0.
    state["grayBackground"] = {{"shown", grayBackground && grayBackground->activeSelf()},
                               {"alpha", backdrop ? backdrop->color().a : 0.0f}};
    const auto* label = txt ? txt->getComponent<engine::ui::Text>() : nullptr;
    state["toast"] = {{"shown", txt && txt->activeSelf()},
                      {"text", label ? label->text() : ""},
                      {"alpha", label ? label->color().a : 0.0f}};
    state["hintModeOn"] = hintModeOn;
    state["hintCancelled"] = hintCancelled;
    state["autoCompleteButtonWasAnimated"] = autoCompleteButtonWasAnimated;
    state["grayBackgroundForHint"] = {{"shown", grayBackgroundForHint && grayBackgroundForHint->activeSelf()},
                                      {"alpha", spriteAlpha(grayBackgroundForHint)}};
    // Starting from an explicit array makes the dump hold [] rather than null when there are no
    // hint copies.
    nlohmann::json copies = nlohmann::json::array();
    for (const auto& copy : hintCardList) copies.push_back(copyState(*copy));
    state["hintCopies"] = std::move(copies);
}
