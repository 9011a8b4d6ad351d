// Draws a frame's quads with SDL_RenderGeometry, batching neighbours that share a texture and clip rectangle.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"
#include "platform/ScaledTextureCache.h"

namespace platform {

class SdlTexture;

class SdlDrawer {
public:
    // For a software renderer: draw upright pictures from copies scaled once to their drawn size.
    void setPrescale(bool prescale) { prescale_ = prescale; }
    // Clears to the frame's colour and draws every quad, back to front; does not present.
    void draw(SDL_Renderer* renderer, const engine::DrawList& frame);
    // Scales a picture ahead to a size it will be drawn at, when drawing uses prescaled copies.
    void prepare(SDL_Renderer* renderer, const engine::Texture& texture, int width, int height);
    const ScaledTextureCache& scaledCopies() const { return scaled_; }

private:
    void flush(SDL_Renderer* renderer);
    void append(const engine::DrawQuad& quad);
    // True when the quad was drawn from a prescaled copy.
    bool drawPrescaled(SDL_Renderer* renderer, const engine::DrawQuad& quad);
    // For a software renderer: true when the quad was an upright part of a picture (not the whole picture, which
    // the prescaled copies serve), copied by whole texels to whole pixels.
    bool drawPicturePart(SDL_Renderer* renderer, const engine::DrawQuad& quad, const SdlTexture& source);
    // True when the quad was a solid upright rectangle, filled directly.
    bool drawSolidRect(SDL_Renderer* renderer, const engine::DrawQuad& quad);

    bool prescale_ = false;
    ScaledTextureCache scaled_;
    // The batch being gathered; kept between frames so a steady frame allocates nothing.
    const engine::DrawQuad* batchStart_ = nullptr;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
