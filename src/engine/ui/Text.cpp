/*
 * Turns a string into a texture through the backend and draws it as a quad, keeping the texture
 * until the request behind it changes. draw() first gets the fitted pixel size, lowers it to the
 * size cap if one is set, and renders only when the resulting request differs from drawn_. Fitting
 * renders at trial sizes and so replaces drawn_ and the texture too; the comparison that follows
 * it brings back the right picture.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

// TextAlign lists its values row by row, three to a row, so LowerCenter (7) gives column 7 % 3 = 1
// and row 7 / 3 = 2. Reordering the enum would break both helpers.
int column(TextAlign a) { return static_cast<int>(a) % 3; }
int row(TextAlign a) { return static_cast<int>(a) / 3; }

TextRequest::LineAlign lineAlignOf(TextAlign a) {
    switch (column(a)) {
    case 0: return TextRequest::LineAlign::Left;
    case 1: return TextRequest::LineAlign::Center;
    default: return TextRequest::LineAlign::Right;
    }
}

constexpr int shrinkAttempts = 4;

}  // namespace

Text::Text() : Graphic(false) {}

Text::~Text() = default;

void Text::render(DrawContext& context, const Request& request) {
    // Recorded even when nothing can be rendered, so an empty text is not attempted again on each
    // frame.
    drawn_ = request;
    texture_.reset();
    if (context.backend && !request.text.empty() && !request.font.empty()) {
        texture_ = context.backend->renderText(
            {request.font, request.pixelSize, request.text, request.wrapWidth, request.lineAlign});
        ++renderCount_;
    }
    // Texture sizes are in pixels and layout is in canvas units: 300 pixels at scale 1.5 become
    // 200 units. A scale of zero or less counts as 1 to keep the division valid.
    const float s = context.canvasScale > 0.0f ? context.canvasScale : 1.0f;
    renderedSize_ = texture_ ? Vec2{texture_->width() / s, texture_->height() / s} : Vec2{};
}

Text::Request Text::requestFor(const DrawContext& context, const Rect& rect) const {
    const float s = context.canvasScale;
    Request want;
    want.text = text_;
    want.font = bold_ && !context.fonts.bold.empty() ? context.fonts.bold : context.fonts.regular;
    want.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * s)));
    want.wrapWidth = wrap_ ? std::max(1, static_cast<int>(rect.width() * s)) : 0;
    // The backend is not given this height; it is part of the request so that a change of the
    // rectangle's height leads to a new fit.
    want.fitHeight = bestFit_ ? static_cast<int>(rect.height() * s) : 0;
    want.lineAlign = lineAlignOf(alignment_);
    return want;
}

// Renders at the asked size, then smaller until the text fits its rectangle; the last render is the answer.
int Text::fit(DrawContext& context, const Rect& rect, Request want) {
    const float s = context.canvasScale;
    render(context, want);
    const int minPixels = std::max(1, static_cast<int>(std::lround(minSize_ * s)));
    // At most five renders in all, counting the first. Without a texture there is no size to
    // divide by, so the loop ends.
    for (int attempt = 0; bestFit_ && texture_ && attempt < shrinkAttempts; ++attempt) {
        const float fx = rect.width() * s / static_cast<float>(texture_->width());
        const float fy = rect.height() * s / static_cast<float>(texture_->height());
        // Wrapped text reflows as it shrinks, so its height falls roughly with the square of the size.
        const float factor = wrap_ ? std::sqrt(std::min(1.0f, fy)) : std::min(fx, fy);
        if (factor >= 1.0f || want.pixelSize <= minPixels) break;
        want.pixelSize = std::max(minPixels, static_cast<int>(want.pixelSize * factor * 0.97f));
        render(context, want);
    }
    return want.pixelSize;
}

int Text::fittedPixelSize(DrawContext& context, const Rect& rect) {
    // Kept by the request before any shrinking, so a fitted text is not fitted again every frame.
    const Request asked = requestFor(context, rect);
    if (asked == fitAsked_ && fitted_ > 0) return fitted_;
    fitAsked_ = asked;
    fitted_ = fit(context, rect, asked);
    return fitted_;
}

void Text::ensureRendered(DrawContext& context, const Rect& rect) {
    const int fitted = fittedPixelSize(context, rect);
    // fitAsked_ was brought up to date by the call above, so the order matters. The cap is applied
    // to a copy, which means changing it does not cause a new fit.
    Request wanted = fitAsked_;
    wanted.pixelSize = sizeCap_ > 0 ? std::min(fitted, sizeCap_) : fitted;
    if (!(wanted == drawn_)) render(context, wanted);
}

Rect Text::placedArea(const Rect& rect, Vec2 size) const {
    const int c = column(alignment_);
    const int r = row(alignment_);
    const float x = c == 0 ? rect.min.x : (c == 1 ? rect.center().x - size.x * 0.5f : rect.max.x - size.x);
    // The y axis points up here: the upper row hangs from max.y and the lower row stands on min.y.
    const float top = r == 0 ? rect.max.y : (r == 1 ? rect.center().y + size.y * 0.5f : rect.min.y + size.y);
    return {{x, top - size.y}, {x + size.x, top}};
}

void Text::draw(DrawContext& context, const DrawState& state) {
    ensureRendered(context, state.rect);
    if (!texture_ || texture_->empty()) return;
    const Rect area = placedArea(state.rect, renderedSize_);
    const Color color = drawColor(state.alpha);
    if (hasPlate_ && plate_.color.a > 0.0f) {
        const Rect plateArea{{area.min.x - plate_.padding.x, area.min.y - plate_.padding.y},
                             {area.max.x + plate_.padding.x, area.max.y + plate_.padding.y}};
        Color pc = plate_.color;
        pc.a *= color.a;
        // A null texture still draws the plate, while a texture that exists but is empty skips it.
        if (!plate_.texture || !plate_.texture->empty())
            Image::addSliced(context, state, plateArea, plate_.texture, plate_.border, plate_.borderScale, pc);
    }
    const Affine2& m = state.toScreen;
    const float s = context.canvasScale;
    // True when one canvas unit covers exactly the scale used for rendering, with y flipped, so
    // texture pixels and screen pixels are the same size.
    const bool unscaled = m.axisAligned() && std::fabs(m.a - s) < 1e-3f && std::fabs(m.d + s) < 1e-3f;
    addQuad(context, state, area, {{0.0f, 0.0f}, {1.0f, 1.0f}}, texture_.get(), color, unscaled);
}

}  // namespace engine::ui
