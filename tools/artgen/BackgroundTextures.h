// BackgroundTextures.h — per-pixel table textures and the overlays drawn on top of them.
#pragma once

#include "Canvas.h"
#include "Color.h"

#include <cstdint>

struct FeltLook {
    Color base;
    std::uint32_t seed;
    double spotlight = 0.10;  // brighter middle, as under a lamp
};

void feltTexture(Canvas& canvas, const FeltLook& look);
void feltFibres(Canvas& canvas, const FeltLook& look);
void woodTexture(Canvas& canvas, const Color& dark, const Color& light, std::uint32_t seed, double plank);
void slateTexture(Canvas& canvas, const Color& base, std::uint32_t seed);
void leatherTexture(Canvas& canvas, const Color& base, std::uint32_t seed);
void linenTexture(Canvas& canvas, const Color& base, std::uint32_t seed);
void nightTexture(Canvas& canvas, const Color& centre, const Color& edge, std::uint32_t seed);
void damaskOverlay(Canvas& canvas, const Color& ink);
void vignette(Canvas& canvas, double strength);
