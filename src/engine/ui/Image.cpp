#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Texture.h"

namespace engine::ui {

namespace {
constexpr Rect fullUv{{0.0f, 0.0f}, {1.0f, 1.0f}};
}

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
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    float left = border[0] * borderScale, bottom = border[1] * borderScale;
    float right = border[2] * borderScale, top = border[3] * borderScale;
    // A rectangle smaller than its edges shrinks the edges rather than turning them inside out.
    const float fx = left + right > r.width() ? r.width() / (left + right) : 1.0f;
    const float fy = bottom + top > r.height() ? r.height() / (bottom + top) : 1.0f;
    left *= fx;
    right *= fx;
    bottom *= fy;
    top *= fy;
    const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y};
    const float us[4] = {0.0f, border[0] / tw, 1.0f - border[2] / tw, 1.0f};
    // v runs downwards from the picture's top row.
    const float vs[4] = {1.0f, 1.0f - border[1] / th, border[3] / th, 0.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addQuad(context, state, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}},
                    {{us[col], vs[row + 1]}, {us[col + 1], vs[row]}}, texture, color);
}

}  // namespace engine::ui
