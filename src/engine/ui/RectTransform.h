// Where an interface element sits in its parent: anchors, pivot, size, offsets; its anchored position,
// rotation and scale live on the object's local transform so the engine's tweens animate them.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Vec3.h"
#include "engine/ui/Affine2.h"

namespace engine::ui {

class Canvas;

// An element's placement after layout: its own units (origin at the pivot) to canvas units.
struct Frame {
    Affine2 toCanvas;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Rect rect() const {
        return {{-size.x * pivot.x, -size.y * pivot.y}, {size.x * (1.0f - pivot.x), size.y * (1.0f - pivot.y)}};
    }
};

// Corners and box of an element on the screen, in pixels from the top-left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v) { pivot_ = v; }
    // Size beyond the distance between the anchors; the plain size when both anchors coincide.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void setWidth(float w) { sizeDelta_.x = w; }
    void setHeight(float h) { sizeDelta_.y = h; }

    // The pivot's offset from the anchors' reference point, in canvas units (the object's local x and y).
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Degrees counter-clockwise about z (the object's local z rotation).
    float rotation() const;
    void setRotation(float degrees);

    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The element's rectangle in its own units (origin at the pivot), from the parent's current layout.
    Rect rect() const;
    // Pivot in canvas units (origin at the canvas centre, y up); the "world position" of an element.
    Vec2 position() const;
    // Moves the element so its pivot lands on `canvasPoint`, through its anchored position.
    void setPosition(Vec2 canvasPoint);
    // Bounding box on the screen; empty when the element is not under a canvas.
    ScreenRect screenRect() const;

    // Placement of any object under a canvas (objects without a rect fill their parent);
    // nothing when the object is not under a canvas.
    static std::optional<Frame> frameOf(const SceneObject& object);
    // Placement of a child given its parent's placement.
    static Frame childFrame(const Frame& parent, const SceneObject& child);
    // Element units to screen pixels for an object under a canvas.
    static std::optional<Affine2> toScreen(const SceneObject& object);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
