// A vertical scroll view: its content ("Viewport/Content") follows the finger, glides on with inertia
// after release and springs back (elastic) or stops (clamped) at its ends; a linked vertical scroll bar
// ("Scrollbar Vertical") shows and sets the position. Position 1 is the top, 0 the bottom.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Affine2.h"
#include "engine/ui/Behaviour.h"
#include "engine/ui/Signal.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollView : public Behaviour {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    // Seconds the content takes to spring back from beyond an end.
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Share of the glide speed left after one second.
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Paths below the scroll view; the content must be a child of the viewport. An empty bar path links none.
    void setParts(std::string viewportPath, std::string contentPath, std::string scrollbarPath);

    // 1 when the content's top is at the viewport's top, 0 when its bottom is at the viewport's bottom;
    // outside 0..1 while stretched beyond an end. Content shorter than the viewport reads 1.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    // Moves the content the least way that shows all of `element` (one of its descendants) in the viewport, or
    // its top when it is taller, within the content's limits; true when it moved.
    bool scrollIntoView(const SceneObject& element);
    // Canvas units per second the content glides at.
    float velocity() const { return velocity_; }
    void stopMovement() { velocity_ = 0.0f; }
    bool dragging() const { return dragging_; }
    Signal<float> onValueChanged;

    Scrollbar* scrollbar() const;
    RectTransform* content() const;

    unsigned handledEvents() const override { return InitializeDrag | BeginDrag | Drag | EndDrag; }
    void initializeDrag(PointerEvent& event) override;
    void beginDrag(PointerEvent& event) override;
    void drag(PointerEvent& event) override;
    void endDrag(PointerEvent& event) override;
    void tick(float step) override;

private:
    // Vertical extents in the viewport's own units.
    struct Extents {
        float viewMin, viewMax, contentMin, contentMax;
        float viewHeight() const { return viewMax - viewMin; }
        float contentHeight() const { return contentMax - contentMin; }
    };
    std::optional<Extents> extents() const;
    // How far the content must move to sit within its limits if it moved by `delta` first.
    float overshoot(const Extents& e, float delta) const;
    std::optional<float> fingerInViewport(Vec2 screen) const;
    void moveContentTo(float y);
    float contentY() const;
    void glide(float step, const Extents& e);
    void syncScrollbar();

    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    std::string viewportPath_ = "Viewport";
    std::string contentPath_ = "Viewport/Content";
    std::string scrollbarPath_ = "Scrollbar Vertical";

    bool dragging_ = false;
    float velocity_ = 0.0f;
    float fingerStart_ = 0.0f;
    float contentStart_ = 0.0f;
    float previousY_ = 0.0f;
    bool hasPrevious_ = false;
    float reportedPosition_ = -1.0f;
    std::optional<float> barValue_;
};

}  // namespace engine::ui
