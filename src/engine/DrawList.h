// One frame's drawing, back to front, in screen pixels: what the engine hands the backend to render.
#pragma once

#include <vector>

#include "engine/Color.h"

namespace engine {

class Texture;

struct DrawVertex {
    float x = 0.0f;  // pixels from the top-left
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    bool operator==(const DrawVertex&) const = default;
};

struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ClipRect&) const = default;
};

struct DrawQuad {
    // Null draws a solid quad in `color`.
    const Texture* texture = nullptr;
    // Corners in order: top-left, top-right, bottom-right, bottom-left of the picture.
    DrawVertex corners[4];
    Color color{};
    bool clipped = false;
    ClipRect clip;
};

struct DrawList {
    Color clear{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<DrawQuad> quads;
};

}  // namespace engine
