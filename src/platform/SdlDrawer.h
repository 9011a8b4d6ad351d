// Draws a frame's quads with SDL_RenderGeometry, batching neighbours that share a texture and clip rectangle.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"

namespace platform {

class SdlDrawer {
public:
    // Clears to the frame's colour and draws every quad, back to front; does not present.
    void draw(SDL_Renderer* renderer, const engine::DrawList& frame);

private:
    void flush(SDL_Renderer* renderer, SDL_Texture* texture, const engine::DrawQuad& first);
    void append(const engine::DrawQuad& quad);

    // Kept between frames so a steady frame allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
