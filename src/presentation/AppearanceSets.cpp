// The three appearance choices: the face set and the back of all 52 cards, and the table background. A choice
// moves the customization dialog's marker and shows at once; it is saved with the next save of the game.
#include <string>

#include "cards/Card.h"
#include "game/GameScript.h"

namespace {

constexpr const char* frontItems = "Mask/FrontScrollView/Viewport/Content/Set";
constexpr const char* backItems = "Mask/BackScrollView/Viewport/Content/Back";
constexpr const char* backgroundItems = "Mask/BackgroundScrollView/Viewport/Content/Background";

void showMarker(engine::SceneObject* dialog, const char* items, int number, bool shown) {
    if (!dialog) return;
    if (auto* marker = dialog->find(items + std::to_string(number) + "/Selected")) marker->setActive(shown);
}

}  // namespace

void GameScript::setCardSet(int pset) {
    if (pset == cardSet) return;
    showMarker(customizationPopup, frontItems, cardSet, false);
    cardSet = pset;
    showMarker(customizationPopup, frontItems, cardSet, true);
    for (const auto& card : cardList) card->setCardSet(cardSet);
}

void GameScript::setBack(int back) {
    if (back == backSet) return;
    showMarker(customizationPopup, backItems, backSet, false);
    backSet = back;
    showMarker(customizationPopup, backItems, backSet, true);
    for (const auto& card : cardList) card->setBack(backSet);
}

void GameScript::setBackground(int background) {
    if (background == backgroundSet) return;
    showMarker(customizationPopup, backgroundItems, backgroundSet, false);
    backgroundSet = background;
    showMarker(customizationPopup, backgroundItems, backgroundSet, true);
    setBackgroundMaterial();
}

void GameScript::UpdateSelectionsInCustomizationPopup() {
    showMarker(customizationPopup, backItems, backSet, true);
    showMarker(customizationPopup, frontItems, cardSet, true);
    showMarker(customizationPopup, backgroundItems, backgroundSet, true);
}

void GameScript::applySelectionsToCards() {
    for (const auto& card : cardList) {
        if (card->cardSet != cardSet) card->setCardSet(cardSet);
        if (card->backSet != backSet) card->setBack(backSet);
    }
}
