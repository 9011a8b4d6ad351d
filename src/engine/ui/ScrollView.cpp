/*
 * Scrolls the content by rewriting the y of its anchored position, measured against extents taken
 * from the layout anew on each call. Drag events place the content from where the finger started,
 * and tick either samples the speed of that motion or, once the drag is over, spends it in glide.
 * Dragging, gliding and scrollIntoView all ask overshoot where the ends are. syncScrollbar comes
 * last after a move: it exchanges values with the linked bar and reports a new position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

namespace {

// Resistance of content pulled beyond an end: the further, the harder.
float rubberBand(float overStretch, float viewSize) {
    // The result levels off towards viewSize: in a view 100 high, a pull of 100 gives (1 - 1/1.55)
    // * 100, about 35. A view without height returns early, as the formula divides by it.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as used for the elastic return.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * step;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * step;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target; pinning the output there also ends the
    // velocity, so the spring does not swing past.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = step > 0.0f ? (output - target) / step : 0.0f;
    }
    return output;
}

constexpr float restingSpeed = 1.0f;

}  // namespace

void ScrollView::setParts(std::string viewportPath, std::string contentPath, std::string scrollbarPath) {
    viewportPath_ = std::move(viewportPath);
    contentPath_ = std::move(contentPath);
    scrollbarPath_ = std::move(scrollbarPath);
}

RectTransform* ScrollView::content() const {
    SceneObject* o = owner()->find(contentPath_);
    return o ? o->getComponent<RectTransform>() : nullptr;
}

Scrollbar* ScrollView::scrollbar() const {
    if (scrollbarPath_.empty()) return nullptr;
    SceneObject* o = owner()->find(scrollbarPath_);
    return o ? o->getComponent<Scrollbar>() : nullptr;
}

std::optional<ScrollView::Extents> ScrollView::extents() const {
    SceneObject* viewport = owner()->find(viewportPath_);
    SceneObject* contentObject = owner()->find(contentPath_);
    if (!viewport || !contentObject || contentObject->parent() != viewport) return std::nullopt;
    const auto viewFrame = RectTransform::frameOf(*viewport);
    if (!viewFrame) return std::nullopt;
    // The viewport as its own root, so the content's frame comes out in viewport units.
    const Frame local{Affine2{}, viewFrame->size, viewFrame->pivot};
    const Frame contentFrame = RectTransform::childFrame(local, *contentObject);
    const Rect c = contentFrame.rect();
    const float y0 = contentFrame.toCanvas.apply(c.min).y;
    const float y1 = contentFrame.toCanvas.apply(c.max).y;
    const Rect v = local.rect();
    return Extents{v.min.y, v.max.y, std::min(y0, y1), std::max(y0, y1)};
}

// Positive means the content must go up, negative down. With the view at -50..50 and content at
// -150..50, a delta of -20 puts the top at 30 and returns 20, while a delta of 120 puts the bottom
// at -30 and returns -20.
float ScrollView::overshoot(const Extents& e, float delta) const {
    if (movement_ == Movement::Unrestricted) return 0.0f;
    const float top = e.contentMax + delta;
    const float bottom = e.contentMin + delta;
    // Content shorter than the view rests against the top.
    if (e.contentHeight() <= e.viewHeight() || top < e.viewMax) return e.viewMax - top;
    if (bottom > e.viewMin) return e.viewMin - bottom;
    return 0.0f;
}

float ScrollView::verticalNormalizedPosition() const {
    const auto e = extents();
    if (!e || e->contentHeight() <= e->viewHeight()) return 1.0f;
    return (e->viewMin - e->contentMin) / (e->contentHeight() - e->viewHeight());
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    const auto e = extents();
    if (!e || e->contentHeight() <= e->viewHeight()) return;
    // Inverts the formula of verticalNormalizedPosition; the position is not clamped, so a value
    // outside 0..1 leaves the content beyond an end.
    const float wantMin = e->viewMin - position * (e->contentHeight() - e->viewHeight());
    moveContentTo(contentY() + (wantMin - e->contentMin));
    velocity_ = 0.0f;
    syncScrollbar();
}

bool ScrollView::scrollIntoView(const SceneObject& element) {
    SceneObject* viewport = owner()->find(viewportPath_);
    const auto e = extents();
    const auto viewToScreen = viewport ? RectTransform::toScreen(*viewport) : std::nullopt;
    const auto elementToScreen = RectTransform::toScreen(element);
    const auto frame = RectTransform::frameOf(element);
    if (!e || !viewToScreen || !elementToScreen || !frame) return false;
    // The element's top and bottom in viewport units.
    const Affine2 toView = viewToScreen->inverse() * *elementToScreen;
    const Rect r = frame->rect();
    const float y0 = toView.apply(r.min).y;
    const float y1 = toView.apply(r.max).y;
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    float delta = 0.0f;
    if (top > e->viewMax || top - bottom > e->viewHeight()) delta = e->viewMax - top;
    else if (bottom < e->viewMin) delta = e->viewMin - bottom;
    // Lining up an element near an end could pull the content past its limit, so the excess is
    // taken back before anything moves.
    delta += overshoot(*e, delta);
    if (delta == 0.0f) return false;
    moveContentTo(contentY() + delta);
    velocity_ = 0.0f;
    syncScrollbar();
    return true;
}

float ScrollView::contentY() const {
    const RectTransform* c = content();
    return c ? c->anchoredPosition().y : 0.0f;
}

void ScrollView::moveContentTo(float y) {
    RectTransform* c = content();
    if (!c) return;
    c->setAnchoredPosition({c->anchoredPosition().x, y});
}

std::optional<float> ScrollView::fingerInViewport(Vec2 screen) const {
    SceneObject* viewport = owner()->find(viewportPath_);
    const auto map = viewport ? RectTransform::toScreen(*viewport) : std::nullopt;
    if (!map) return std::nullopt;
    return map->inverse().apply(screen).y;
}

// Comes at the press, before a drag is certain, so touching gliding content stops it.
void ScrollView::initializeDrag(PointerEvent&) { velocity_ = 0.0f; }

void ScrollView::beginDrag(PointerEvent& event) {
    // Measured from where the finger went down, so the content stays under the finger.
    const auto finger = fingerInViewport(event.pressPosition);
    if (!finger) return;
    dragging_ = true;
    fingerStart_ = *finger;
    contentStart_ = contentY();
}

void ScrollView::drag(PointerEvent& event) {
    if (!dragging_) return;
    const auto finger = fingerInViewport(event.position);
    const auto e = extents();
    if (!finger || !e) return;
    // Counted from the start of the drag instead of from the last event, so rounding and the
    // elastic give do not add up.
    float y = contentStart_ + (*finger - fingerStart_);
    const float over = overshoot(*e, y - contentY());
    // Beyond an end the content stops at the limit, then elastic content gives a little way.
    if (movement_ != Movement::Unrestricted) y += over;
    // y is at the limit here and the band has the sign of over, so subtracting it leaves the
    // content a little beyond the end: an excess of 100 in a view 100 high shows as about 35.
    if (movement_ == Movement::Elastic && over != 0.0f) y -= rubberBand(over, e->viewHeight());
    moveContentTo(y);
    syncScrollbar();
}

void ScrollView::endDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::glide(float step, const Extents& e) {
    const float y = contentY();
    const float over = overshoot(e, 0.0f);
    if (over == 0.0f && velocity_ == 0.0f) return;
    float next = y;
    if (movement_ == Movement::Elastic && over != 0.0f) {
        // The spring outranks inertia while the content is beyond an end, and takes over the glide
        // speed through velocity_.
        next = smoothDamp(y, y + over, velocity_, elasticity_, step);
        if (std::fabs(velocity_) < restingSpeed) velocity_ = 0.0f;
    } else if (inertia_) {
        // The power makes the slowing independent of frame rate: two steps of half a second leave
        // the same share as one of a second.
        velocity_ *= std::pow(decelerationRate_, step);
        if (std::fabs(velocity_) < restingSpeed) velocity_ = 0.0f;
        next = y + velocity_ * step;
    } else {
        velocity_ = 0.0f;
    }
    if (movement_ == Movement::Clamped) {
        const float clampBy = overshoot(e, next - y);
        if (clampBy != 0.0f) velocity_ = 0.0f;
        next += clampBy;
    }
    moveContentTo(next);
}

void ScrollView::tick(float step) {
    if (step <= 0.0f) return;
    if (const auto e = extents(); e && !dragging_) glide(step, *e);
    const float y = contentY();
    // Needs an earlier sample to compare with. Blending smooths a jittery finger: a step of 0.02 s
    // takes a fifth of the new reading, and 0.1 s or more takes all of it.
    if (dragging_ && inertia_ && hasPrevious_) {
        const float measured = (y - previousY_) / step;
        velocity_ += (measured - velocity_) * std::min(1.0f, step * 10.0f);
    }
    // Kept up outside drags too, so the first sample of a drag is not measured from an old place.
    previousY_ = y;
    hasPrevious_ = true;
    syncScrollbar();
}

void ScrollView::syncScrollbar() {
    const float position = verticalNormalizedPosition();
    if (Scrollbar* bar = scrollbar()) {
        // A value moved by the player (or by a listener) since the last sync scrolls the content.
        if (barValue_ && bar->value() != *barValue_) {
            // Stored before scrolling, because setVerticalNormalizedPosition can come back into
            // this method and would take the same branch again.
            barValue_ = bar->value();
            setVerticalNormalizedPosition(bar->value());
            return;
        }
        if (const auto e = extents(); e && e->contentHeight() > 0.0f)
            bar->setSize(std::min(1.0f, e->viewHeight() / e->contentHeight()));
        bar->setValue(position);
        barValue_ = bar->value();
        // setValue can call listeners that change the bar, and the bar's final value then wins.
        // The clamp keeps stretched content, whose position lies outside 0..1, from looking like
        // such a change.
        if (bar->value() != std::clamp(position, 0.0f, 1.0f)) {
            setVerticalNormalizedPosition(bar->value());
            return;
        }
    }
    if (position != reportedPosition_) {
        // Recorded before the emit, so a listener that scrolls again is compared against the
        // position being reported.
        reportedPosition_ = position;
        onValueChanged.emit(position);
    }
}

}  // namespace engine::ui
