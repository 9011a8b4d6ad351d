/*
 * Turns anchors, pivot and size into placements by climbing from an element to the nearest object
 * with a canvas, then composing frames on the way back down. frameOf does the climb, childFrame is
 * the single step, and rect, position, setPosition and screenRect all build on them. Nothing is
 * cached, so a query sees the present layout but pays for the climb. Position and rotation are
 * kept on the owner's local transform, while anchors, pivot and size delta are kept here.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 oneMinus(Vec2 a) { return {1.0f - a.x, 1.0f - a.y}; }
}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = owner()->localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Vec3& old = owner()->localPosition();
    // The old z is written back, so moving in the plane leaves the depth alone.
    owner()->setLocalPosition({p.x, p.y, old.z});
}

float RectTransform::rotation() const { return owner()->localEulerAngles().z; }

void RectTransform::setRotation(float degrees) {
    const Vec3& e = owner()->localEulerAngles();
    owner()->setLocalEulerAngles({e.x, e.y, degrees});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + mul(sizeDelta_, oneMinus(pivot_)); }

// Moves the lower-left corner only: the size gives up the shift and the pivot takes its share,
// which leaves offsetMax unchanged. With pivot 0.5, width 100 and position 0, setting the left
// offset from -50 to -30 gives width 80 and position 10, so the right offset is still 10 + 40 =
// 50.
void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 shift = v - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    setAnchoredPosition(anchoredPosition() + mul(shift, oneMinus(pivot_)));
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 shift = v - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    setAnchoredPosition(anchoredPosition() + mul(shift, pivot_));
}

Frame RectTransform::childFrame(const Frame& parent, const SceneObject& child) {
    const Vec3& lp = child.localPosition();
    const Vec3& ls = child.localScale();
    const float degrees = child.localEulerAngles().z;
    const auto* rt = child.getComponent<RectTransform>();
    if (!rt) {
        // A plain grouping object: the parent's rectangle, moved by its own local transform.
        return {parent.toCanvas * Affine2::trs({lp.x, lp.y}, degrees, {ls.x, ls.y}), parent.size, parent.pivot};
    }
    const Vec2 parentMin = mul({-parent.size.x, -parent.size.y}, parent.pivot);
    const Vec2 aMin = parentMin + mul(rt->anchorMin_, parent.size);
    const Vec2 aMax = parentMin + mul(rt->anchorMax_, parent.size);
    const Vec2 span = aMax - aMin;
    // Anchors 0 and 1 in a parent 200 wide span 200, so a size delta of -20 gives 180; equal
    // anchors span nothing and the delta is the whole size.
    const Vec2 size = span + rt->sizeDelta_;
    const Vec2 pivotAt = aMin + mul(span, rt->pivot_) + Vec2{lp.x, lp.y};
    return {parent.toCanvas * Affine2::trs(pivotAt, degrees, {ls.x, ls.y}), size, rt->pivot_};
}

std::optional<Frame> RectTransform::frameOf(const SceneObject& object) {
    // A canvas ends the climb, even when it is nested under another.
    if (const auto* canvas = object.getComponent<Canvas>()) return canvas->rootFrame();
    if (!object.parent()) return std::nullopt;
    const auto parent = frameOf(*object.parent());
    if (!parent) return std::nullopt;
    return childFrame(*parent, object);
}

std::optional<Affine2> RectTransform::toScreen(const SceneObject& object) {
    const auto* canvas = object.getComponentInParent<Canvas>();
    const auto frame = frameOf(object);
    if (!canvas || !frame) return std::nullopt;
    return canvas->toScreen() * frame->toCanvas;
}

Rect RectTransform::rect() const {
    const auto frame = frameOf(*owner());
    return frame ? frame->rect() : Rect{};
}

Vec2 RectTransform::position() const {
    const auto frame = frameOf(*owner());
    return frame ? frame->toCanvas.apply({0.0f, 0.0f}) : anchoredPosition();
}

void RectTransform::setPosition(Vec2 canvasPoint) {
    const SceneObject* parent = owner()->parent();
    const auto parentFrame = parent ? frameOf(*parent) : std::nullopt;
    if (!parentFrame) {
        setAnchoredPosition(canvasPoint);
        return;
    }
    // The pivot moves in the parent's units by the difference between where it is and where it should be.
    const Affine2 fromCanvas = parentFrame->toCanvas.inverse();
    // Both points go through the same inverse, so the parent's offset cancels in the difference
    // and only its rotation and scale are undone.
    const Vec2 want = fromCanvas.apply(canvasPoint);
    const Vec2 now = fromCanvas.apply(position());
    setAnchoredPosition(anchoredPosition() + (want - now));
}

ScreenRect RectTransform::screenRect() const {
    const auto map = toScreen(*owner());
    if (!map) return {};
    const Rect r = rect();
    // All four corners are needed, since a rotated element's extremes need not lie at min and max.
    const Vec2 corners[4] = {map->apply(r.min), map->apply({r.max.x, r.min.y}), map->apply(r.max),
                             map->apply({r.min.x, r.max.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
