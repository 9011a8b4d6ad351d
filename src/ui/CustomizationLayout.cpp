// The customization dialog laid out for the orientation, and its three lists scrolled so that the current
// face set, back and background are in view.
#include <array>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/GameScript.h"

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

constexpr std::array<const char*, 3> views{"Mask/FrontScrollView", "Mask/BackScrollView", "Mask/BackgroundScrollView"};

RectTransform* rectAt(engine::SceneObject* dialog, const char* path) {
    engine::SceneObject* object = dialog ? (path ? dialog->find(path) : dialog) : nullptr;
    return object ? object->getComponent<RectTransform>() : nullptr;
}

void setAnchoredY(RectTransform* rect, float y) {
    if (rect) rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

// The content's bottom and top offsets that bring a row into view: `bottom` is minus the scroll range at the
// top of the list, 0 at its end.
struct Offsets {
    float bottom;
    float top;
};

// Landscape rows of the face list (one set per row) and of the back and background lists (three per row).
constexpr std::array<Offsets, 6> landscapeRows{
    {{-790, 0}, {-664, 126}, {-477, 313}, {-295, 495}, {-112, 678}, {0, 790}}};
constexpr std::array<Offsets, 4> landscapeBackgroundRows{{{-422, 0}, {-292, 130}, {-107, 315}, {0, 422}}};

// Portrait lists have two positions: the top, and the end once the selection lies past `firstPage`.
Offsets portraitOffsets(int selection, int firstPage, float range) {
    return selection <= firstPage ? Offsets{-range, 0} : Offsets{0, range};
}

void scrollContent(engine::SceneObject* dialog, const char* view, Offsets offsets) {
    engine::SceneObject* object = dialog ? dialog->find(view) : nullptr;
    if (auto* scroll = object ? object->getComponent<engine::ui::ScrollView>() : nullptr) scroll->stopMovement();
    if (RectTransform* content = rectAt(object, "Viewport/Content")) {
        content->setOffsetMin({content->offsetMin().x, offsets.bottom});
        content->setOffsetMax({content->offsetMax().x, offsets.top});
    }
}

}  // namespace

void GameScript::UpdateCustomizationPopup() {
    if (!customizationPopup) return;
    setAnchoredY(rectAt(customizationPopup, nullptr), landscape ? -52.29f : -21.0f);
    if (RectTransform* mask = rectAt(customizationPopup, "Mask")) mask->setHeight(landscape ? 524.0f : 856.0f);
    for (const char* view : views) {
        RectTransform* rect = rectAt(customizationPopup, view);
        if (!rect) continue;
        setAnchoredY(rect, landscape ? -344.2f : -510.45f);
        rect->setHeight(landscape ? 359.6f : 691.1f);
    }
    if (RectTransform* close = rectAt(customizationPopup, "X"))
        close->setAnchoredPosition(landscape ? Vec2{-236.0f, 201.0f} : Vec2{-234.5f, 368.0f});
    UpdateScrollViewsInCustomizationPopup();
}

void GameScript::UpdateScrollViewsInCustomizationPopup() {
    if (!landscape) {
        scrollContent(customizationPopup, views[0], portraitOffsets(cardSet, 3, 451.0f));
        scrollContent(customizationPopup, views[1], portraitOffsets(backSet, 9, 471.0f));
        scrollContent(customizationPopup, views[2], portraitOffsets(backgroundSet, 9, 88.0f));
        return;
    }
    // A number outside the lists leaves that list where it is.
    if (cardSet >= 1 && cardSet <= 6) scrollContent(customizationPopup, views[0], landscapeRows[cardSet - 1]);
    if (backSet >= 1 && backSet <= 18) scrollContent(customizationPopup, views[1], landscapeRows[(backSet - 1) / 3]);
    if (backgroundSet >= 1 && backgroundSet <= 12)
        scrollContent(customizationPopup, views[2], landscapeBackgroundRows[(backgroundSet - 1) / 3]);
}
