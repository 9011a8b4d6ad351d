/*
 * Builds table surfaces in two ways: textures compute a colour for each pixel from value noise,
 * and overlays draw translucent shapes through cairo. Each texture hands shadePixels a function
 * from pixel position to colour, and shadePixels does the buffer access, dithering and packing. A
 * texture replaces the whole canvas, so fibres, damask and vignette have to be drawn after it.
 * Sizes in the formulas are in pixels, so a larger canvas shows more of the pattern, not a
 * magnified one.
 */
#include "BackgroundTextures.h"

#include "Draw.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Shading and dither can push a channel outside 0..1, so it is clamped before the conversion.
// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Alpha is fixed at 255, which makes
// the premultiplied value equal to the plain colour.
std::uint32_t pack(const Color& c) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Writes every pixel from shade(x, y); a last bit of noise dithers away gradient banding.
template <class F>
void shadePixels(Canvas& canvas, std::uint32_t seed, F&& shade) {
    // The textures add n.cell(x, y) from the unchanged seed; altering the seed here keeps the
    // dither from repeating that same grain.
    const ValueNoise dither(seed ^ 0xd17u);
    std::uint32_t* px = canvas.beginPixelAccess();
    const int stride = canvas.strideInPixels();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // Scaled to 0.6 of one 8-bit step and added equally to all three channels, so it
            // varies brightness and not hue.
            const double d = dither.cell(x, y) * 0.6 / 255;
            const Color c = shade(static_cast<double>(x), static_cast<double>(y));
            px[y * stride + x] = pack({c.r + d, c.g + d, c.b + d, 1});
        }
    canvas.endPixelAccess();
}

// Eases from 0 at e0 to 1 at e1, flat at both ends; e0 and e1 must differ. For 0, 3.5 and v =
// 1.75, t is 0.5 and the result 0.25 * 2 = 0.5.
double smoothstep(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

void feltTexture(Canvas& canvas, const FeltLook& look) {
    const ValueNoise n(look.seed);
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    // Centre-to-corner distance, so r below runs from 0 in the middle to 1 at the corners.
    const double reach = std::hypot(cx, cy);
    shadePixels(canvas, look.seed, [&](double x, double y) {
        const double r = std::hypot(x - cx, y - cy) / reach;
        // Broad blotches, finer mottling and per-pixel grain, each a few percent around 1.
        double v = 1 + 0.06 * n.fractal(x / 260, y / 260, 4) + 0.035 * n.fractal(x / 18, y / 18, 3) +
                   0.04 * n.cell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
        // With spotlight 0.10 the centre is multiplied by 1.10, r = 0.5 by 1.075 and the corners
        // by 1.
        v *= 1 + look.spotlight * (1 - r * r);
        return look.base.scaled(v);
    });
}

void feltFibres(Canvas& canvas, const FeltLook& look) {
    cairo_t* cr = canvas.cr();
    std::mt19937 rng(look.seed);
    std::uniform_real_distribution<double> ux(0, canvas.width()), uy(0, canvas.height()), ua(0, 2 * M_PI), ulen(3, 9),
        ubend(-3, 3);
    cairo_set_line_width(cr, 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One fibre per 60 pixels, shared by a dark and a light pass: 600 x 400 gives 4000, so 2000 in
    // each.
    const int count = canvas.width() * canvas.height() / 60;
    for (int pass = 0; pass < 2; ++pass) {
        // A pass gathers its fibres into one path and strokes it once, so crossing fibres do not
        // add up to darker or lighter spots.
        for (int i = 0; i < count / 2; ++i) {
            const double x = ux(rng), y = uy(rng), a = ua(rng), len = ulen(rng);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.3 * std::cos(a) + ubend(rng), y + len * 0.3 * std::sin(a) + ubend(rng),
                           x + len * 0.7 * std::cos(a), y + len * 0.7 * std::sin(a), x + len * std::cos(a),
                           y + len * std::sin(a));
        }
        setColor(cr, pass ? look.base.lighter(0.35).withAlpha(0.07) : look.base.darker(0.5).withAlpha(0.08));
        cairo_stroke(cr);
    }
}

void woodTexture(Canvas& canvas, const Color& dark, const Color& light, std::uint32_t seed, double plank) {
    const ValueNoise n(seed);
    const double w = canvas.width();
    shadePixels(canvas, seed, [&](double x, double y) {
        // Boards are horizontal strips. With plank 150, y = 320 lies on board 2 with local = 20.
        const auto board = static_cast<std::int64_t>(std::floor(y / plank));
        const double local = y - board * plank;
        // Each board samples the noise at its own shift, so the grain breaks at the seams instead
        // of running on into the next board.
        const double offset = n.cell(board, 7) * 40;
        const double grain = y + 38 * n.fractal(x / 650 + offset, y / 95, 4);
        // The power narrows the bright rings: a mid value of 0.5 drops to about 0.16, while 1
        // stays 1.
        const double rings = std::pow(0.5 + 0.5 * std::sin(grain * 0.17 + offset * 3), 2.6);
        // Dividing x by 90 but y by 1.8 stretches the noise fifty times longer along the board
        // than across it.
        const double streak = n.fractal(x / 90 + offset * 11, y / 1.8, 4);
        Color c = dark.mix(light, std::clamp(0.30 + 0.35 * rings + 0.22 * streak, 0.0, 1.0));
        const double joint = (0.5 + 0.5 * n.cell(board, 3)) * w;
        // Distance to the nearest seam: upper edge, lower edge or the board's one end joint. The
        // factor 1.5 makes the joint's shadow narrower, about 2.3 pixels a side against 3.5.
        const double edge = std::min({local, plank - local, std::abs(x - joint) * 1.5});
        c = c.scaled(0.62 + 0.38 * smoothstep(0, 3.5, edge));
        return c.scaled(1 + 0.03 * n.cell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)));
    });
}

void slateTexture(Canvas& canvas, const Color& base, std::uint32_t seed) {
    const ValueNoise n(seed);
    const Color cool = base.mix(Color::hex(0x4a5a6a), 0.5);
    shadePixels(canvas, seed, [&](double x, double y) {
        const double broad = n.fractal(x / 380, y / 380, 5);
        // Folding the noise with abs turns its zero crossings into bright ridges; the much smaller
        // y divisor flattens them into layers, and y / 900 slants them slightly.
        const double strata = 1 - std::abs(n.fractal(x / 260 + y / 900, y / 55, 3));
        const double v = 1 + 0.07 * broad + 0.06 * (strata - 0.5) +
                         0.035 * n.cell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
        return base.mix(cool, 0.5 + 0.5 * broad).scaled(v);
    });
}

void leatherTexture(Canvas& canvas, const Color& base, std::uint32_t seed) {
    const ValueNoise n(seed);
    shadePixels(canvas, seed, [&](double x, double y) {
        // Values near 0 trace thin lines where the noise changes sign. Below 0.12 they darken, by
        // up to 13 percent on the line itself.
        const double crease = std::abs(n.fractal(x / 13, y / 13, 2));
        const double v = 1 - 0.13 * (1 - smoothstep(0, 0.12, crease)) + 0.06 * n.fractal(x / 320, y / 320, 4) +
                         0.02 * n.cell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
        return base.scaled(v);
    });
}

void linenTexture(Canvas& canvas, const Color& base, std::uint32_t seed) {
    const ValueNoise n(seed);
    const double period = 3.2;
    shadePixels(canvas, seed, [&](double x, double y) {
        const double warp = 0.5 + 0.5 * std::sin(x * 2 * M_PI / period);
        const double weft = 0.5 + 0.5 * std::sin(y * 2 * M_PI / period);
        // floor gives one value across a thread's width, so each thread has its own tone that
        // drifts slowly along its length. The + 100 below moves the horizontal threads to another
        // part of the noise.
        const double threadV = n.at(std::floor(x / period) * 0.7, y / 160);
        const double threadH = n.at(x / 160, std::floor(y / period) * 0.7 + 100);
        const double v = 1 + 0.06 * warp * threadV + 0.06 * weft * threadH + 0.03 * (warp - weft) +
                         0.05 * n.fractal(x / 300, y / 300, 3);
        return base.scaled(v);
    });
}

void nightTexture(Canvas& canvas, const Color& centre, const Color& edge, std::uint32_t seed) {
    const ValueNoise n(seed);
    const double cx = canvas.width() * 0.5, cy = canvas.height() * 0.42;
    const double reach = std::hypot(canvas.width() * 0.6, canvas.height() * 0.6);
    shadePixels(canvas, seed, [&](double x, double y) {
        const double r = std::min(1.0, std::hypot(x - cx, y - cy) / reach);
        const double clouds = n.fractal(x / 420, y / 300, 5);
        // The noise shifts the radius before blending, so the change from centre to edge colour is
        // ragged, not a clean ring.
        const Color c = centre.mix(edge, smoothstep(0, 1, r + 0.12 * clouds));
        return c.scaled(1 + 0.03 * n.cell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)));
    });
}

void damaskOverlay(Canvas& canvas, const Color& ink) {
    cairo_t* cr = canvas.cr();
    const double step = 120;
    int row = 0;
    // Rows lie 60 apart and odd ones start 60 further right, which staggers the motifs. Both loops
    // run past the canvas so motifs cut by the right and bottom borders are still drawn.
    for (double y = 0; y < canvas.height() + step; y += step / 2, ++row)
        for (double x = (row % 2 ? step / 2 : 0); x < canvas.width() + step; x += step) {
            // Cairo's saved state does not include the path, so the four turned petals stay in it
            // and are filled together at the end.
            for (int k = 0; k < 4; ++k)
                saved(cr, [&] {
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, k * M_PI / 2);
                    cairo_move_to(cr, 0, -6);
                    cairo_curve_to(cr, 14, -18, 10, -36, 0, -44);
                    cairo_curve_to(cr, -10, -36, -14, -18, 0, -6);
                    cairo_close_path(cr);
                    // Without a new sub-path, cairo would join the petal to the circle with a
                    // straight line.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 0, -52, 4, 0, 2 * M_PI);
                });
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
        }
    fillColor(cr, ink);
}

void vignette(Canvas& canvas, double strength) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    // Clear out to 35 percent of the height from the centre, then darkening to full strength at
    // the corners.
    setRadialGradient(cr, cx, cy, canvas.height() * 0.35, std::hypot(cx, cy),
                      {{0, colors::black.withAlpha(0)}, {1, colors::black.withAlpha(strength)}});
    cairo_fill(cr);
}
