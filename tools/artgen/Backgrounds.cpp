/*
 * Maps a background number to a fixed recipe of colours, seeds and strengths. Each recipe starts
 * with a texture that fills the canvas and may then blend overlays on it, so the calls within a
 * case cannot be reordered freely.
 */
#include "Backgrounds.h"

#include "BackgroundTextures.h"

#include <stdexcept>
#include <string>

namespace {

// Texture and fibres share one look, so the fibre tints follow the base colour.
void felt(Canvas& canvas, const Color& base, std::uint32_t seed, double spotlight = 0.10) {
    const FeltLook look{base, seed, spotlight};
    feltTexture(canvas, look);
    feltFibres(canvas, look);
    vignette(canvas, 0.38);
}

}  // namespace

void drawBackground(Canvas& canvas, int number) {
    switch (number) {
    case 1: felt(canvas, Color::hex(0x1f4f7d), 101); break;
    case 2: felt(canvas, Color::hex(0x6e1c2b), 102); break;
    case 3: felt(canvas, Color::hex(0x4b2d6e), 103); break;
    case 4:
        woodTexture(canvas, Color::hex(0x2a170c), Color::hex(0x6b4226), 104, 150);
        vignette(canvas, 0.45);
        break;
    case 5:
        slateTexture(canvas, Color::hex(0x3b454f), 105);
        vignette(canvas, 0.4);
        break;
    case 6: felt(canvas, Color::hex(0x1e6e38), 106, 0.16); break;
    case 7: felt(canvas, Color::hex(0x0f5f5c), 107); break;
    case 8:
        // The damask goes on after felt() has applied its vignette, so its faint ink is not
        // darkened towards the edges.
        felt(canvas, Color::hex(0x1b2b4b), 108);
        damaskOverlay(canvas, Color::hex(0x9fb3d9, 0.06));
        break;
    case 9:
        woodTexture(canvas, Color::hex(0x3c2412), Color::hex(0x8a5d34), 109, 112);
        vignette(canvas, 0.45);
        break;
    case 10:
        leatherTexture(canvas, Color::hex(0x1f4d31), 110);
        vignette(canvas, 0.45);
        break;
    case 11:
        linenTexture(canvas, Color::hex(0x33353a), 111);
        vignette(canvas, 0.4);
        break;
    // Needs no vignette, as the texture itself blends into the darker edge colour.
    case 12: nightTexture(canvas, Color::hex(0x26346b), Color::hex(0x0d1028), 112); break;
    default: throw std::out_of_range("no background " + std::to_string(number));
    }
}
