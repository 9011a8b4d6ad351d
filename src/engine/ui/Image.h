// A picture element: a texture (or a solid colour when it has none), stretched, nine-sliced or partly
// filled as a progress bar.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Image() : Graphic(true) {}

    // Null draws a solid rectangle in the colour; a picture that failed to load (empty) draws nothing.
    const Texture* texture() const { return texture_; }
    void setTexture(const Texture* texture) { texture_ = texture; }

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Sliced: the unstretched edges in texture pixels, left, bottom, right, top.
    void setBorder(float left, float bottom, float right, float top);
    // Sliced: canvas units per texture pixel of the edges.
    void setBorderScale(float scale) { borderScale_ = scale; }

    // Filled: the part shown, 0 to 1, growing from the left (horizontal) or the bottom (vertical).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }

    // Simple: keep the picture's shape, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool keep) { preserveAspect_ = keep; }

    void draw(DrawContext& context, const DrawState& state) override;

    // Nine quads over `area`: corners and edges keep their size, the middle stretches.
    // `border` is left, bottom, right, top in texture pixels; `borderScale` canvas units per texture pixel.
    static void addSliced(DrawContext& context, const DrawState& state, const Rect& area, const Texture* texture,
                          const float (&border)[4], float borderScale, const Color& color);

private:
    Rect fittedArea(const Rect& rect) const;

    const Texture* texture_ = nullptr;
    Type type_ = Type::Simple;
    float border_[4] = {0, 0, 0, 0};
    float borderScale_ = 1.0f;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
