/*
 * Moves a keyboard focus through the pressable controls below a scope and draws a ring around the
 * focused one. The control list is rebuilt from the live tree on each step and tick, so it follows
 * whatever is shown or enabled at that moment. scope_ and focused_ are set and cleared together,
 * which lets tick() use scope_ whenever something is focused.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Elements.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

bool takesPress(const SceneObject& object) {
    for (const auto& c : object.components())
        if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->handles(Submit) && s->isInteractable())
            return true;
    return false;
}

// An inactive node ends the walk for its whole subtree. A node that takes no press is still
// searched below.
void collect(SceneObject& node, std::vector<SceneObject*>& out) {
    if (!node.activeSelf()) return;
    if (takesPress(node) && visible(node)) out.push_back(&node);
    for (const auto& child : node.children()) collect(*child, out);
}

}  // namespace

std::vector<SceneObject*> KeyboardFocus::controls(SceneObject& scope) {
    std::vector<SceneObject*> out;
    collect(scope, out);
    return out;
}

void KeyboardFocus::step(SceneObject& scope, int direction) {
    const std::vector<SceneObject*> all = controls(scope);
    if (all.empty()) {
        clear();
        return;
    }
    const auto at = scope_ == &scope ? std::find(all.begin(), all.end(), focused_) : all.end();
    const int count = static_cast<int>(all.size());
    // With no focus in this scope, stepping forwards starts at the first control and backwards at
    // the last.
    int index = direction > 0 ? 0 : count - 1;
    // Adding count keeps the sum from going negative: with 3 controls, back from 0 gives (0 - 1 +
    // 3) % 3 = 2.
    if (at != all.end()) index = (static_cast<int>(at - all.begin()) + direction + count) % count;
    scope_ = &scope;
    focused_ = all[static_cast<std::size_t>(index)];
    // The search starts at the parent, so a scroll view on the control itself is not the one asked
    // to scroll.
    if (auto* view = focused_->parent() ? focused_->parent()->getComponentInParent<ScrollView>() : nullptr)
        view->scrollIntoView(*focused_);
}

bool KeyboardFocus::press() {
    if (!focused_) return false;
    PointerEvent event;
    return sendEvent(*focused_, Submit, event);
}

void KeyboardFocus::clear() {
    scope_ = nullptr;
    focused_ = nullptr;
}

void KeyboardFocus::tick(float) {
    if (!focused_) return;
    // Looked up from the scope down, so a control that has gone is never touched.
    const std::vector<SceneObject*> all = controls(*scope_);
    if (std::find(all.begin(), all.end(), focused_) == all.end()) clear();
}

void KeyboardFocus::draw(DrawContext& context, const DrawState& state) {
    const auto* rect = focused_ ? focused_->getComponent<RectTransform>() : nullptr;
    if (!rect || !ring_ || !visible(*focused_)) return;
    const ScreenRect r = rect->screenRect();
    // Drawn in screen pixels (y up), so the ring keeps its width whatever the control's scale.
    DrawState ring = state;
    ring.toScreen = {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
    ring.clipped = false;
    // y is negated to match the flipped map. A control at (100, 50) sized 80x20 gives y from -75
    // to -45, drawn at screen y 45 to 75.
    const Rect around{{r.x - ringGap, -(r.y + r.height + ringGap)}, {r.x + r.width + ringGap, -(r.y - ringGap)}};
    const float border[4] = {ringBorder_, ringBorder_, ringBorder_, ringBorder_};
    Image::addSliced(context, ring, around, ring_, border, 1.0f, drawColor(state.alpha));
}

}  // namespace engine::ui
