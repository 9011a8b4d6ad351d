// The button bars and info blocks placed for the screen's shape and the player's hand.
#include <array>

#include "engine/Engine.h"
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

constexpr std::array<const char*, 6> barButtons{"SettingsButton", "HintButton",    "ScoresButton",
                                                "UndoButton",     "NewGameButton", "AutoCompleteButton"};

void show(engine::SceneObject* object, bool visible) {
    if (object) object->setActive(visible);
}

engine::SceneObject* part(engine::SceneObject* block, const char* name) { return block ? block->find(name) : nullptr; }

RectTransform* rectOf(engine::SceneObject* object) { return object ? object->getComponent<RectTransform>() : nullptr; }

void setAnchoredX(RectTransform* rect, float x) {
    if (rect) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

// Canvas positions of two elements' pivots, for the evenly spaced bar slots.
Vec2 midpoint(engine::SceneObject* a, engine::SceneObject* b) {
    // Neither result of rectOf is checked, so both objects must have a RectTransform.
    // spaceBarButtons makes sure of that with placed before its first call.
    const Vec2 pa = rectOf(a)->position();
    const Vec2 pb = rectOf(b)->position();
    return {(pa.x + pb.x) / 2.0f, (pa.y + pb.y) / 2.0f};
}

void moveY(engine::SceneObject* button, float y) {
    if (RectTransform* rect = rectOf(button)) rect->setPosition({rect->position().x, y});
}

void moveX(engine::SceneObject* button, float x) {
    if (RectTransform* rect = rectOf(button)) rect->setPosition({x, rect->position().y});
}

// True only when every object exists and has a RectTransform, which midpoint and the sort in
// fitSlotsToBar need because they use rectOf's result unchecked.
bool placed(std::initializer_list<engine::SceneObject*> objects) {
    for (auto* o : objects)
        if (!rectOf(o)) return false;
    return true;
}

// The bar's rectangle in canvas units.
std::optional<engine::ui::Rect> canvasRect(const engine::SceneObject& object) {
    const auto frame = RectTransform::frameOf(object);
    if (!frame) return std::nullopt;
    const engine::ui::Rect r = frame->rect();
    const Vec2 a = frame->toCanvas.apply(r.min);
    const Vec2 b = frame->toCanvas.apply(r.max);
    // The transform to the canvas may turn or mirror the rectangle, so the two corners are sorted
    // again and min stays below max on both axes.
    return engine::ui::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Each button takes the touches of its whole slot: across the bar, and along it halfway to its neighbours
// (or to the bar's end), however small its icon is drawn.
void fitSlotsToBar(engine::SceneObject* bar, const std::vector<engine::SceneObject*>& slots, bool alongY) {
    const auto barRect = bar ? canvasRect(*bar) : std::nullopt;
    if (!barRect) return;
    const auto along = [alongY](Vec2 p) { return alongY ? p.y : p.x; };
    std::vector<engine::SceneObject*> order = slots;
    // Sorting by position makes neighbours in the list neighbours on the bar, whatever order the
    // caller lists them in. Each entry must have a RectTransform.
    std::sort(order.begin(), order.end(),
              [&](auto* a, auto* b) { return along(rectOf(a)->position()) < along(rectOf(b)->position()); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float at = along(rectOf(order[i])->position());
        // With buttons at 100, 200 and 400 on a bar from 0 to 500, the slots run 0 to 150, 150 to
        // 300 and 300 to 500: they meet without gaps or overlap.
        const float low = i == 0 ? along(barRect->min) : (at + along(rectOf(order[i - 1])->position())) / 2.0f;
        const float high = i + 1 == order.size() ? along(barRect->max)
                                                 : (at + along(rectOf(order[i + 1])->position())) / 2.0f;
        engine::ui::Rect slot = *barRect;
        (alongY ? slot.min.y : slot.min.x) = low;
        (alongY ? slot.max.y : slot.max.x) = high;
        const Vec2 centre = rectOf(order[i])->position();
        const engine::ui::Rect own = rectOf(order[i])->rect();
        // The button's own rectangle is relative to its pivot, so the centre is added before
        // comparing it with the slot. A negative value widens the touch area on that side: a
        // button reaching from 180 to 220 in a slot from 150 to 300 gets -30 and -80.
        const engine::ui::Rect padding{{slot.min.x - (centre.x + own.min.x), slot.min.y - (centre.y + own.min.y)},
                                       {centre.x + own.max.x - slot.max.x, centre.y + own.max.y - slot.max.y}};
        if (auto* g = order[i]->getComponent<engine::ui::Graphic>()) g->setRaycastPadding(padding);
    }
}

void sharePadding(engine::SceneObject* from, engine::SceneObject* to) {
    auto* source = from ? from->getComponent<engine::ui::Graphic>() : nullptr;
    auto* target = to ? to->getComponent<engine::ui::Graphic>() : nullptr;
    if (source && target) target->setRaycastPadding(source->raycastPadding());
}

float scrollPosition(engine::SceneObject* popup) {
    auto* view = popup ? popup->find("Mask/ScrollView") : nullptr;
    auto* scroll = view ? view->getComponent<engine::ui::ScrollView>() : nullptr;
    // Without a scroll view this gives 1, the position swapSettingsPopup also uses for a popup
    // that was hidden.
    return scroll ? scroll->verticalNormalizedPosition() : 1.0f;
}

void setScrollPosition(engine::SceneObject* popup, float position) {
    auto* view = popup ? popup->find("Mask/ScrollView") : nullptr;
    if (auto* scroll = view ? view->getComponent<engine::ui::ScrollView>() : nullptr)
        scroll->setVerticalNormalizedPosition(position);
}

}  // namespace

// The order of the steps matters: the displays and buttons are looked up again in the block now in
// use before the later steps write to them, align them or move them.
void GameScript::arrangeInterface(bool inLandscape) {
    engine::SceneObject* bar = inLandscape ? panelLandscape : panelPortrait;
    engine::SceneObject* info = inLandscape ? infoLandscape : infoPortrait;
    show(panelLandscape, inLandscape);
    show(infoLandscape, inLandscape);
    show(panelPortrait, !inLandscape);
    show(infoPortrait, !inLandscape);
    timeDisplay = part(info, "TimeText");
    scoreDisplay = part(info, "ScoreText");
    moveDisplay = part(info, "MoveText");
    // Comes after the three displays are set, because it aligns their texts. The portrait bar is
    // not placed by hand.
    if (inLandscape) placeLandscapeBar();
    UpdateScoreDisplay();
    UpdateMoveDisplay();
    UpdateTimeDisplay();
    // Reads the state of the previous undo and auto-complete buttons before replacing both
    // pointers, and must run before spaceBarButtons, which moves the new ones.
    carryUndoSlotTo(bar);
    settingsButton = part(bar, "SettingsButton");
    hintButton = part(bar, "HintButton");
    scoresButton = part(bar, "ScoresButton");
    newGameButton = part(bar, "NewGameButton");
    spaceBarButtons(inLandscape);
    swapSettingsPopup(inLandscape ? settingsPopupLandscape : settingsPopupPortrait);
    UpdateCustomizationPopup();
}

void GameScript::placeLandscapeBar() {
    const bool right = isRightHand;
    if (RectTransform* rect = rectOf(panelLandscape)) {
        // For the right hand the bar hangs on the left edge, for the left hand on the right edge.
        // The anchors span the full height, and the offset below changes sign so that it points
        // inward from either edge.
        rect->setAnchors(right ? Vec2{0.0f, 0.0f} : Vec2{1.0f, 0.0f}, right ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 1.0f});
        setAnchoredX(rect, right ? 48.8f : -48.8f);
    }
    const auto align = right ? engine::ui::TextAlign::UpperRight : engine::ui::TextAlign::UpperLeft;
    for (engine::SceneObject* display : {timeDisplay, scoreDisplay, moveDisplay})
        if (auto* text = display ? display->getComponent<engine::ui::Text>() : nullptr) text->setAlignment(align);
    if (RectTransform* rect = rectOf(infoLandscape)) {
        // The info block is anchored to the side opposite the bar.
        const Vec2 corner = right ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 0.0f};
        rect->setAnchors(corner, corner);
        setAnchoredX(rect, right ? -640.0f : -160.0f);
    }
    for (const char* name : barButtons) {
        engine::SceneObject* button = part(panelLandscape, name);
        setAnchoredX(rectOf(button), right ? 65.0f : 35.0f);
        // A missing button or label gives null all the way through part and rectOf, and is
        // skipped.
        if (RectTransform* label = rectOf(part(button, "Text"))) {
            setAnchoredX(label, right ? -45.0f : 45.0f);
            label->setRotation(right ? 90.0f : -90.0f);
        }
    }
}

// Settings and new game stay where they are and the others are spread between them. In landscape,
// with those two at 0 and 400, hint goes to 200, scores to 100 and the undo slot to 300.
void GameScript::spaceBarButtons(bool inLandscape) {
    if (!placed({settingsButton, hintButton, scoresButton, newGameButton})) return;
    if (inLandscape) {
        moveY(hintButton, midpoint(settingsButton, newGameButton).y);
        // Uses the hint button's new place, so it has to follow the move above.
        moveY(scoresButton, midpoint(settingsButton, hintButton).y);
        const float slot = midpoint(hintButton, newGameButton).y;
        // Undo and auto-complete share one slot, since carryUndoSlotTo leaves at most one of them
        // showing.
        moveY(undoButton, slot);
        moveY(autocompleteButton, slot);
    } else {
        // In portrait the hint button is not moved; its own position is the reference for both
        // slots beside it.
        moveX(scoresButton, midpoint(settingsButton, hintButton).x);
        const float slot = midpoint(hintButton, newGameButton).x;
        moveX(undoButton, slot);
        moveX(autocompleteButton, slot);
    }
    // The sort in fitSlotsToBar can't take a missing undo button. The spacing above is already
    // done by then and stays.
    if (!placed({undoButton})) return;
    fitSlotsToBar(inLandscape ? panelLandscape : panelPortrait,
                  {settingsButton, scoresButton, hintButton, undoButton, newGameButton}, inLandscape);
    // Auto-complete is left out of the slot list, where it would split the slot with undo, and
    // takes over undo's padding instead.
    sharePadding(undoButton, autocompleteButton);
}

// Carries the choice between undo and auto-complete over to the given bar, which may be the same
// bar as before.
void GameScript::carryUndoSlotTo(engine::SceneObject* bar) {
    engine::SceneObject* oldUndo = undoButton;
    engine::SceneObject* oldAuto = autocompleteButton;
    undoButton = part(bar, "UndoButton");
    autocompleteButton = part(bar, "AutoCompleteButton");
    // Asked before cancelAll, which ends the very tweens it looks for.
    const bool pulsing = oldAuto && engine_.tweens().anyRunning(*oldAuto);
    if (oldAuto) engine_.tweens().cancelAll(*oldAuto);
    // With no earlier undo button, as on a first arrangement, undo is the one shown.
    if (!oldUndo || oldUndo->activeSelf()) {
        show(undoButton, true);
        show(autocompleteButton, false);
        return;
    }
    show(undoButton, false);
    if (!autocompleteButton) return;
    autocompleteButton->setActive(true);
    // The cancelled pulse may have stopped anywhere between 1 and 1.1, and on the same bar that is
    // this very button. The new pulse has to start from normal size.
    autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
    if (pulsing) pulseAutoCompleteButton();
}

// Uses autocompleteButton without a check, so callers must have found it first. Real time keeps
// the pulse going while game time is frozen.
void GameScript::pulseAutoCompleteButton() {
    engine::TweenOptions o;
    o.duration = 0.3f;
    o.ease = engine::Ease::InOutQuad;
    o.time = engine::TimeKind::Real;
    o.loop = engine::Loop::PingPong;
    o.cycles = -1;
    engine_.tweens().scale(*autocompleteButton, {1.1f, 1.1f, 1.1f}, std::move(o));
}

void GameScript::swapSettingsPopup(engine::SceneObject* next) {
    // Visibility and scroll position are read before the old popup is hidden, so the swap also
    // works when next is the popup already in use.
    const bool wasVisible = settingsPopup && settingsPopup->activeSelf();
    const float position = wasVisible ? scrollPosition(settingsPopup) : 1.0f;
    show(settingsPopup, false);
    settingsPopup = next;
    show(settingsPopup, wasVisible);
    setScrollPosition(settingsPopup, position);
}

void GameScript::showText(engine::SceneObject* display, const std::string& value) {
    if (auto* text = display ? display->getComponent<engine::ui::Text>() : nullptr) text->setText(value);
}
