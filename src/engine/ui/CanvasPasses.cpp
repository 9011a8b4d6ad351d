/*
 * Walks a canvas's tree recursively to draw it, to find the element under a point, or to tick its
 * behaviours. Drawing and hit testing pass each child a frame computed from its parent's, and
 * combine it with the same canvas-to-screen map, so both agree on where an element lies. Drawing
 * goes parent first and children in order; hit testing goes the opposite way, so the element drawn
 * last is found first.
 */
#include "engine/ui/CanvasPasses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSizeGroup.h"

namespace engine::ui {

namespace {

// Smallest whole-pixel box around the rectangle's four mapped corners, so a rotated rectangle gets
// its bounding box. Edges round outwards: 10.2 to 19.5 becomes left 10, width 10.
ClipRect screenBox(const Affine2& toScreen, const Rect& r) {
    const Vec2 c[4] = {toScreen.apply(r.min), toScreen.apply({r.max.x, r.min.y}), toScreen.apply(r.max),
                       toScreen.apply({r.min.x, r.max.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet would give a negative size; clamping to 0 lets the caller test for an
    // empty clip.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

struct DrawWalk {
    DrawContext& context;
    Affine2 canvasToScreen;

    // `state` is taken by value: alpha and clip changes reach this node's children but not its
    // siblings. Alphas multiply down the tree, so 0.5 inside 0.5 draws at 0.25.
    void visit(const SceneObject& node, const Frame& frame, DrawState state) {
        if (!node.activeSelf()) return;
        if (const auto* group = node.getComponent<CanvasGroup>()) state.alpha *= group->alpha();
        if (state.alpha <= 0.0f) return;
        state.toScreen = canvasToScreen * frame.toCanvas;
        state.rect = frame.rect();
        if (auto* group = node.getComponent<TextSizeGroup>()) group->fit(context, frame);
        const auto* mask = node.getComponent<Mask>();
        for (const auto& c : node.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && (!mask || mask->showGraphic())) g->draw(context, state);
        // The clip is narrowed after the node's own graphics are drawn, so a mask clips its
        // children but not itself. Nested masks intersect; the first one has no earlier clip to
        // combine with.
        if (mask) {
            const ClipRect box = screenBox(state.toScreen, state.rect);
            state.clip = state.clipped ? intersect(state.clip, box) : box;
            state.clipped = true;
            if (state.clip.width == 0 || state.clip.height == 0) return;
        }
        for (const auto& child : node.children()) visit(*child, RectTransform::childFrame(frame, *child), state);
    }
};

struct RaycastWalk {
    Affine2 canvasToScreen;
    Vec2 screen;

    SceneObject* visit(const SceneObject& node, const Frame& frame) const {
        if (!node.activeSelf()) return nullptr;
        if (const auto* group = node.getComponent<CanvasGroup>(); group && !group->blocksRaycasts()) return nullptr;
        // Bringing the point into the element's own units lets one plain rectangle test serve
        // rotated and scaled elements.
        const Vec2 local = (canvasToScreen * frame.toCanvas).inverse().apply(screen);
        const bool inside = frame.rect().contains(local);
        // Without a mask the search goes on even when the point is outside, since children may
        // stick out of their parent.
        if (!inside && node.getComponent<Mask>()) return nullptr;
        const auto& children = node.children();
        // Children are drawn over their parent and later ones over earlier ones, so they are tried
        // last to first, before this node's own graphics.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (SceneObject* hit = visit(**it, RectTransform::childFrame(frame, **it))) return hit;
        for (const auto& c : node.components())
            if (const auto* g = dynamic_cast<const Graphic*>(c.get());
                g && g->raycastTarget() && g->hitArea(frame.rect()).contains(local))
                return const_cast<SceneObject*>(&node);
        return nullptr;
    }
};

// Components tick before children, and childCount() is read again on each step, so a child
// appended by a tick is reached in the same pass.
void tickNode(SceneObject& node, float step) {
    if (!node.activeSelf()) return;
    for (const auto& c : node.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->tick(step);
    // A tick may add children; walk by index.
    for (std::size_t i = 0; i < node.childCount(); ++i) tickNode(*node.child(i), step);
}

}  // namespace

void drawCanvas(const SceneObject& canvasObject, const Canvas& canvas, DrawContext& context) {
    DrawWalk walk{context, canvas.toScreen()};
    walk.visit(canvasObject, canvas.rootFrame(), DrawState{});
}

SceneObject* raycastCanvas(const SceneObject& canvasObject, const Canvas& canvas, Vec2 screen) {
    const RaycastWalk walk{canvas.toScreen(), screen};
    return walk.visit(canvasObject, canvas.rootFrame());
}

void tickCanvas(SceneObject& canvasObject, float realStep) { tickNode(canvasObject, realStep); }

}  // namespace engine::ui
