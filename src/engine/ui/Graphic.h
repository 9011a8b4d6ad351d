// Base of the elements that draw something (pictures, texts): colour, transition tint, touch target flag.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/FontFiles.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Behaviour.h"

namespace engine {
class Backend;
class Texture;
}  // namespace engine

namespace engine::ui {

using Fonts = FontFiles;

// What a drawing pass hands each element.
struct DrawContext {
    DrawList& list;
    Backend* backend = nullptr;
    const Fonts& fonts;
    float canvasScale = 1.0f;  // screen pixels per canvas unit
};

// Where one element draws: its units to screen pixels, its rectangle, the subtree's alpha and clip.
struct DrawState {
    Affine2 toScreen;
    Rect rect;
    float alpha = 1.0f;
    bool clipped = false;
    ClipRect clip;
};

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    void setAlpha(float a) { color_.a = a; }
    // Multiplies the colour; buttons animate it for their pressed and disabled looks.
    const Color& tint() const { return tint_; }
    void setTint(const Color& c) { tint_ = c; }
    // Whether a touch on this element stops here (and bubbles to its button) or passes through.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }
    // Where touches count, as the element's own rectangle moved inward on each side by these element units
    // (left, bottom, right, top); negative values reach beyond it, so a small icon can take a whole slot.
    const Rect& raycastPadding() const { return raycastPadding_; }
    void setRaycastPadding(const Rect& padding) { raycastPadding_ = padding; }
    Rect hitArea(const Rect& rect) const {
        return {{rect.min.x + raycastPadding_.min.x, rect.min.y + raycastPadding_.min.y},
                {rect.max.x - raycastPadding_.max.x, rect.max.y - raycastPadding_.max.y}};
    }

    virtual void draw(DrawContext& context, const DrawState& state) = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    // The colour to draw with: colour × tint, alpha also × the subtree's alpha.
    Color drawColor(float alpha) const;
    // One quad covering `area` (element units) with the `uv` part of the texture; null texture draws solid.
    // `snap` puts an unrotated quad on whole pixels at the texture's own size, which keeps text crisp.
    static void addQuad(DrawContext& context, const DrawState& state, const Rect& area, const Rect& uv,
                        const Texture* texture, const Color& color, bool snap = false);

private:
    Color color_{};
    Color tint_{};
    bool raycastTarget_;
    Rect raycastPadding_{};
};

}  // namespace engine::ui
