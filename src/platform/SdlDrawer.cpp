#include "platform/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/SdlTexture.h"

namespace platform {

namespace {

Uint8 channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

SDL_Color toSdl(const engine::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

bool sameClip(const engine::DrawQuad& a, const engine::DrawQuad& b) {
    if (a.clipped != b.clipped) return false;
    if (!a.clipped) return true;
    return a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height;
}

// Null for a solid quad; also null for a picture that never loaded, which the caller skips.
SDL_Texture* sdlTexture(const engine::Texture* texture) {
    const auto* sdl = dynamic_cast<const SdlTexture*>(texture);
    return sdl ? sdl->handle() : nullptr;
}

}  // namespace

void SdlDrawer::append(const engine::DrawQuad& quad) {
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color color = toSdl(quad.color);
    for (const auto& c : quad.corners) vertices_.push_back({{c.x, c.y}, color, {c.u, c.v}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlDrawer::flush(SDL_Renderer* renderer, SDL_Texture* texture, const engine::DrawQuad& first) {
    if (vertices_.empty()) return;
    if (first.clipped) {
        const SDL_Rect clip{first.clip.x, first.clip.y, std::max(first.clip.width, 0), std::max(first.clip.height, 0)};
        SDL_RenderSetClipRect(renderer, &clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlDrawer::draw(SDL_Renderer* renderer, const engine::DrawList& frame) {
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color clear = toSdl(frame.clear);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    vertices_.clear();
    indices_.clear();
    const engine::DrawQuad* batchStart = nullptr;
    SDL_Texture* batchTexture = nullptr;
    for (const auto& quad : frame.quads) {
        SDL_Texture* texture = sdlTexture(quad.texture);
        if (quad.texture && !texture) continue;
        if (batchStart && (texture != batchTexture || !sameClip(quad, *batchStart))) {
            flush(renderer, batchTexture, *batchStart);
            batchStart = nullptr;
        }
        if (!batchStart) {
            batchStart = &quad;
            batchTexture = texture;
        }
        append(quad);
    }
    if (batchStart) flush(renderer, batchTexture, *batchStart);
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform
