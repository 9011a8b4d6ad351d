#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"

namespace engine::ui {

namespace {

constexpr Rect fullUv{{0.0f, 0.0f}, {1.0f, 1.0f}};

// The lines between a nine-slice's pieces: left to right, bottom to top.
struct SliceGrid {
    float xs[4];
    float ys[4];
};

// Per column (left, middle, right) the u range; per row (bottom, middle, top) the v range, its top first
// (v runs downwards from the picture's top row).
struct SliceUv {
    float u[3][2];
    float v[3][2];
};

// Puts an upright grid on whole screen pixels, once for all nine pieces, so that neighbours share exactly the
// same edges at any scale: rounding each piece on its own opens one-pixel seams while a dialog zooms. The grid is
// then in screen pixels with y up, and the state's map only flips y, which keeps the whole numbers exact.
void snapToPixels(SliceGrid& grid, DrawState& state) {
    const Affine2& m = state.toScreen;
    if (!m.axisAligned() || m.a <= 0.0f || m.d >= 0.0f) return;
    for (float& x : grid.xs) x = std::round(m.a * x + m.tx);
    for (float& y : grid.ys) y = -std::round(m.d * y + m.ty);
    state.toScreen = {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
}

// The middle column and row stretch; their ranges stop half a texel short of the slice lines so that a smoothing
// filter does not pull the corners' and edges' texels into them.
SliceUv sliceUv(const Texture* texture, const float (&border)[4]) {
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    const float us[4] = {0.0f, border[0] / tw, 1.0f - border[2] / tw, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border[1] / th, border[3] / th, 0.0f};
    const float du = texture && tw - border[0] - border[2] >= 1.0f ? 0.5f / tw : 0.0f;
    const float dv = texture && th - border[1] - border[3] >= 1.0f ? 0.5f / th : 0.0f;
    return {{{us[0], us[1]}, {us[1] + du, us[2] - du}, {us[2], us[3]}},
            {{vs[1], vs[0]}, {vs[2] + dv, vs[1] - dv}, {vs[3], vs[2]}}};
}

}  // namespace

void Image::setBorder(float left, float bottom, float right, float top) {
    border_[0] = left;
    border_[1] = bottom;
    border_[2] = right;
    border_[3] = top;
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::fittedArea(const Rect& rect) const {
    if (!preserveAspect_ || !texture_ || texture_->empty()) return rect;
    const float aspect = static_cast<float>(texture_->width()) / static_cast<float>(texture_->height());
    float w = rect.width();
    float h = rect.height();
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    const Vec2 c = rect.center();
    return {{c.x - w * 0.5f, c.y - h * 0.5f}, {c.x + w * 0.5f, c.y + h * 0.5f}};
}

void Image::draw(DrawContext& context, const DrawState& state) {
    if (texture_ && texture_->empty()) return;
    const Color color = drawColor(state.alpha);
    const Rect& r = state.rect;
    switch (type_) {
    case Type::Simple: addQuad(context, state, fittedArea(r), fullUv, texture_, color); break;
    case Type::Sliced: addSliced(context, state, r, texture_, border_, borderScale_, color); break;
    case Type::Filled: {
        Rect area = r;
        Rect uv = fullUv;
        if (fillMethod_ == FillMethod::Horizontal) {
            area.max.x = r.min.x + r.width() * fillAmount_;
            uv.max.x = fillAmount_;
        } else {
            area.max.y = r.min.y + r.height() * fillAmount_;
            uv.min.y = 1.0f - fillAmount_;
        }
        addQuad(context, state, area, uv, texture_, color);
        break;
    }
    }
}

void Image::addSliced(DrawContext& context, const DrawState& state, const Rect& r, const Texture* texture,
                      const float (&border)[4], float borderScale, const Color& color) {
    float left = border[0] * borderScale, bottom = border[1] * borderScale;
    float right = border[2] * borderScale, top = border[3] * borderScale;
    // A rectangle smaller than its edges shrinks the edges rather than turning them inside out.
    const float fx = left + right > r.width() ? r.width() / (left + right) : 1.0f;
    const float fy = bottom + top > r.height() ? r.height() / (bottom + top) : 1.0f;
    left *= fx;
    right *= fx;
    bottom *= fy;
    top *= fy;
    SliceGrid grid{{r.min.x, r.min.x + left, r.max.x - right, r.max.x},
                   {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y}};
    DrawState pieceState = state;
    snapToPixels(grid, pieceState);
    const SliceUv uv = sliceUv(texture, border);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addQuad(context, pieceState, {{grid.xs[col], grid.ys[row]}, {grid.xs[col + 1], grid.ys[row + 1]}},
                    {{uv.u[col][0], uv.v[row][0]}, {uv.u[col][1], uv.v[row][1]}}, texture, color);
}

}  // namespace engine::ui
