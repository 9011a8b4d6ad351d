/*
 * Turns a draw list into SDL calls, in list order. Solid upright rectangles are filled directly;
 * with prescaling on, whole pictures are copied from the cache of scaled copies and upright parts
 * are copied from the picture itself. What remains is gathered into batches of triangles sharing
 * texture, blending and clip. The direct paths flush the open batch before they draw, since later
 * quads must land on top of earlier ones. When the list is done, the cache is told that the frame
 * has ended.
 */
#include "platform/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/SdlTexture.h"

namespace platform {

namespace {

// Values outside 0 to 1 are clamped before rounding: 0.5 becomes 128 and 1.3 becomes 255.
Uint8 channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const engine::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Two unclipped quads match whatever their clip rectangles hold, since those are not used.
bool sameClip(const engine::DrawQuad& a, const engine::DrawQuad& b) {
    if (a.clipped != b.clipped) return false;
    if (!a.clipped) return true;
    return a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height;
}

// A null rectangle turns clipping off. Negative sides are raised to 0 before they reach SDL.
void applyClip(SDL_Renderer* renderer, const engine::DrawQuad& quad) {
    if (!quad.clipped) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect clip{quad.clip.x, quad.clip.y, std::max(quad.clip.width, 0), std::max(quad.clip.height, 0)};
    SDL_RenderSetClipRect(renderer, &clip);
}

// Corners run from top left to top right, bottom right and bottom left, with y growing downwards.
// The comparisons are exact, so a quad turned even slightly, mirrored or without area does not
// pass.
bool upright(const engine::DrawQuad& q) {
    const auto& c = q.corners;
    return c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

// The pixel rectangle of an upright quad; for a picture, only when it shows the whole picture unmirrored.
std::optional<SDL_Rect> uprightRect(const engine::DrawQuad& q) {
    const auto& c = q.corners;
    const bool wholePicture = !q.texture || (c[0].u == 0 && c[0].v == 0 && c[1].u == 1 && c[1].v == 0 && c[2].u == 1 &&
                                             c[2].v == 1 && c[3].u == 0 && c[3].v == 1);
    if (!upright(q) || !wholePicture) return std::nullopt;
    // The edges are rounded and the size is taken from them, so quads sharing an edge meet without
    // a gap. From 10.4 to 20.6 gives x 10 and width 11, and a neighbour starting at 20.6 starts at
    // pixel 21.
    const int x = static_cast<int>(std::lround(c[0].x));
    const int y = static_cast<int>(std::lround(c[0].y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(c[1].x)) - x, static_cast<int>(std::lround(c[3].y)) - y};
}

// The texels a part of a picture reaches, when its UVs run upright and unmirrored: a range that stops half a texel
// short of its neighbours (a stretched nine-slice piece) still takes its first and last texels whole.
std::optional<SDL_Rect> texelRect(const engine::DrawQuad& q, const SdlTexture& source) {
    const auto& c = q.corners;
    if (c[0].u != c[3].u || c[1].u != c[2].u || c[0].v != c[1].v || c[2].v != c[3].v || c[0].u >= c[1].u ||
        c[0].v >= c[3].v)
        return std::nullopt;
    // Absorbs float error at texel borders: a start computed as 31.9999 counts as 32, and an end
    // of 32.0005 does not pull in one more texel.
    constexpr float slack = 1e-3f;
    const float w = static_cast<float>(source.width());
    const float h = static_cast<float>(source.height());
    // In a picture 64 wide, texels 0.5 to 31.5 become 0 to 32. The clamps keep the range inside
    // the picture and at least one texel wide and high.
    const int x0 = std::clamp(static_cast<int>(std::floor(c[0].u * w + slack)), 0, source.width() - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(c[0].v * h + slack)), 0, source.height() - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(c[1].u * w - slack)), x0 + 1, source.width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(c[3].v * h - slack)), y0 + 1, source.height());
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Opaque quads are copied, which is much cheaper than blending, above all for the full-screen table.
bool opaque(const engine::DrawQuad& quad, const SdlTexture* texture) {
    return quad.color.a >= 1.0f && (!texture || texture->opaque());
}

SDL_BlendMode blendFor(bool opaque) { return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

}  // namespace

// Each quad adds four vertices and two triangles that share the diagonal from corner 0 to corner
// 2. The second quad of a batch has base 4 and so the indices 4, 5, 6, 4, 6, 7.
void SdlDrawer::append(const engine::DrawQuad& quad) {
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color color = toSdl(quad.color);
    for (const auto& c : quad.corners) vertices_.push_back({{c.x, c.y}, color, {c.u, c.v}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Does nothing without an open batch. The clip of the first quad serves for all, because draw
// starts a new batch when the clip changes.
void SdlDrawer::flush(SDL_Renderer* renderer) {
    if (!batchStart_) return;
    applyClip(renderer, *batchStart_);
    // For geometry without a texture SDL takes the blend mode from the renderer instead.
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, blendFor(batchOpaque_));
    else SDL_SetRenderDrawBlendMode(renderer, blendFor(batchOpaque_));
    SDL_RenderGeometry(renderer, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchStart_ = nullptr;
}

void SdlDrawer::prepare(SDL_Renderer* renderer, const engine::Texture& texture, int width, int height) {
    const auto* source = dynamic_cast<const SdlTexture*>(&texture);
    if (!prescale_ || !source || width <= 0 || height <= 0) return;
    // At its natural size a picture needs no scaled copy; drawPrescaled turns the same case down.
    if (width == source->width() && height == source->height()) return;
    scaled_.prepare(renderer, *source, width, height);
}

// Returns false when the quad is not a whole upright picture, needs no scaling or has no copy to
// be had; draw then tries the other ways.
bool SdlDrawer::drawPrescaled(SDL_Renderer* renderer, const engine::DrawQuad& quad) {
    const auto* source = dynamic_cast<const SdlTexture*>(quad.texture);
    const auto rect = uprightRect(quad);
    if (!source || !rect || rect->w <= 0 || rect->h <= 0) return false;
    if (rect->w == source->width() && rect->h == source->height()) return false;
    // Has to come before get, which switches the render target and clears the clip rectangle; for
    // the same reason the clip is applied after it.
    flush(renderer);
    const auto* bands = scaled_.get(renderer, *source, rect->w, rect->h);
    if (!bands) return false;
    const SDL_Color color = toSdl(quad.color);
    applyClip(renderer, quad);
    for (const ScaledBand& band : *bands) {
        SDL_Texture* scaled = band.texture.get();
        // One copy can serve several quads with different colours, so tint, alpha and blending are
        // set anew for each draw.
        SDL_SetTextureColorMod(scaled, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(scaled, color.a);
        SDL_SetTextureBlendMode(scaled, blendFor(opaque(quad, source)));
        // Bands are stacked by their top row: with the quad at y 100, a band whose top is 300 is
        // drawn from y 400.
        const SDL_Rect rows{rect->x, rect->y + band.top, rect->w, band.rows};
        SDL_RenderCopy(renderer, scaled, nullptr, &rows);
    }
    return true;
}

// Left to SDL, the software renderer truncates an upright quad's corners and UVs, each on its own: neighbouring
// pieces can then miss a pixel between them, and a stretched piece its last texel.
bool SdlDrawer::drawPicturePart(SDL_Renderer* renderer, const engine::DrawQuad& quad, const SdlTexture& source) {
    // Quads with a whole-picture rectangle are left alone: drawPrescaled has had its turn, and one
    // at natural size goes into a batch.
    if (!upright(quad) || uprightRect(quad)) return false;
    const auto texels = texelRect(quad, source);
    if (!texels) return false;
    flush(renderer);
    const auto& c = quad.corners;
    const int x = static_cast<int>(std::lround(c[0].x));
    const int y = static_cast<int>(std::lround(c[0].y));
    const SDL_Rect pixels{x, y, static_cast<int>(std::lround(c[1].x)) - x, static_cast<int>(std::lround(c[3].y)) - y};
    // A part that rounds to no pixels counts as drawn; false would send it on to the triangle
    // batch.
    if (pixels.w <= 0 || pixels.h <= 0) return true;
    SDL_Texture* picture = source.handle();
    Uint8 r, g, b, a;
    // This is the picture's own texture, not a scaled copy, so its tint and alpha are put back
    // after the draw.
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    const SDL_Color color = toSdl(quad.color);
    SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture, color.a);
    SDL_SetTextureBlendMode(picture, blendFor(opaque(quad, &source)));
    applyClip(renderer, quad);
    SDL_RenderCopy(renderer, picture, &*texels, &pixels);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    return true;
}

// Rectangle filling takes the renderer's fast path, far cheaper than rasterising triangles: the dimming planes
// and backdrops cover the whole screen.
bool SdlDrawer::drawSolidRect(SDL_Renderer* renderer, const engine::DrawQuad& quad) {
    // A turned or empty rectangle returns false and is drawn as triangles instead.
    const auto rect = uprightRect(quad);
    if (!rect || rect->w <= 0 || rect->h <= 0) return false;
    flush(renderer);
    const SDL_Color color = toSdl(quad.color);
    SDL_SetRenderDrawBlendMode(renderer, blendFor(opaque(quad, nullptr)));
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    applyClip(renderer, quad);
    SDL_RenderFillRect(renderer, &*rect);
    return true;
}

void SdlDrawer::draw(SDL_Renderer* renderer, const engine::DrawList& frame) {
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color clear = toSdl(frame.clear);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    vertices_.clear();
    indices_.clear();
    // The batch start points into the list being drawn, so no batch may carry over from one call
    // to the next.
    batchStart_ = nullptr;
    for (const auto& quad : frame.quads) {
        const auto* sdl = dynamic_cast<const SdlTexture*>(quad.texture);
        // A picture that never loaded draws nothing; a quad without a picture is a solid colour.
        if (quad.texture && !sdl) continue;
        if (!quad.texture && drawSolidRect(renderer, quad)) continue;
        // Whole pictures are tried first, then parts. Without prescaling, all pictures go through
        // the batches below.
        if (prescale_ && sdl && (drawPrescaled(renderer, quad) || drawPicturePart(renderer, quad, *sdl))) continue;
        SDL_Texture* texture = sdl ? sdl->handle() : nullptr;
        const bool copy = opaque(quad, sdl);
        // A batch ends when texture, opacity or clip changes. Quads with textures A, A, B, A
        // therefore make three batches; sorting them would change what covers what.
        if (batchStart_ && (texture != batchTexture_ || copy != batchOpaque_ || !sameClip(quad, *batchStart_)))
            flush(renderer);
        if (!batchStart_) {
            batchStart_ = &quad;
            batchTexture_ = texture;
            batchOpaque_ = copy;
        }
        append(quad);
    }
    // The last batch has no following quad to push it out.
    flush(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
    int width = 0, height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else SDL_GetRendererOutputSize(renderer, &width, &height);
    // Must follow the last quad, because endFrame drops copies this frame did not use. The size is
    // that of the surface drawn on: the target texture if one is set, otherwise the renderer's
    // output.
    scaled_.endFrame(width, height);
}

}  // namespace platform
