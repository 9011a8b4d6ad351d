/*
 * Shared drawing code for pictures and texts: it mixes the final colour and turns a rectangle in
 * element units into a textured screen quad. addQuad() drops invisible, empty or fully clipped
 * quads before they reach the draw list. Partly clipped ones go through whole, carrying their clip
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"

namespace engine::ui {

Color Graphic::drawColor(float alpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
}

void Graphic::addQuad(DrawContext& context, const DrawState& state, const Rect& area, const Rect& uv,
                      const Texture* texture, const Color& color, bool snap) {
    if (color.a <= 0.0f || area.width() <= 0.0f || area.height() <= 0.0f) return;
    DrawQuad quad;
    quad.texture = texture;
    quad.color = color;
    quad.clipped = state.clipped;
    quad.clip = state.clip;
    // Element units have y up; the picture's top row is at the rectangle's max y.
    const Vec2 corners[4] = {
        {area.min.x, area.max.y}, {area.max.x, area.max.y}, {area.max.x, area.min.y}, {area.min.x, area.min.y}};
    const float u[4] = {uv.min.x, uv.max.x, uv.max.x, uv.min.x};
    const float v[4] = {uv.min.y, uv.min.y, uv.max.y, uv.max.y};
    // Bounds over all four corners, since a rotated map can put any corner outermost.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 s = state.toScreen.apply(corners[i]);
        quad.corners[i] = {s.x, s.y, u[i], v[i]};
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    // Whatever a mask hides entirely (most rows of a long list) is not handed to the renderer.
    const ClipRect& c = state.clip;
    if (state.clipped && (x1 <= c.x || y1 <= c.y || x0 >= c.x + c.width || y0 >= c.y + c.height)) return;
    // Only for an upright, unmirrored map; d is negative because element y runs up and screen y
    // down. The size then comes from the texture, not from `area`: a 64x16 texture with its corner
    // at (10.4, 20.6) covers x 10 to 74 and y 21 to 37.
    if (snap && texture && state.toScreen.axisAligned() && state.toScreen.a > 0.0f && state.toScreen.d < 0.0f) {
        const float x = std::round(quad.corners[0].x);
        const float y = std::round(quad.corners[0].y);
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        quad.corners[0].x = quad.corners[3].x = x;
        quad.corners[1].x = quad.corners[2].x = x + w;
        quad.corners[0].y = quad.corners[1].y = y;
        quad.corners[2].y = quad.corners[3].y = y + h;
    }
    context.list.quads.push_back(quad);
}

}  // namespace engine::ui
