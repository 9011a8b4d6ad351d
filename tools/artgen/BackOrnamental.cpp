// Card back patterns built from motifs: rosettes, interlace, guilloche, stars and rays.
#include "BackPatterns.h"
#include "Suits.h"

#include <cmath>
#include <random>

namespace {

void gradientArea(cairo_t* cr, const Rect& a, const Color& top, const Color& bottom) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    setLinearGradient(cr, 0, a.y, 0, a.bottom(), {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

// Adds a turned ellipse to the path by drawing a unit circle in a scaled frame. The path survives
// the restore but the scale does not, so a later stroke keeps an even width. Neither radius may be
// zero, since cairo rejects such a scale.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    saved(cr, [&] {
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    });
}

void rosette(cairo_t* cr, double cx, double cy, double r, const Color& petal, const Color& heart) {
    for (int k = 0; k < 8; ++k) {
        const double ang = k * M_PI / 4;
        // Each petal is centred half of r out and is half of r long each way, so it runs from the
        // middle to the rim. All eight share one fill, so a translucent colour does not build up
        // where they overlap.
        ellipsePath(cr, cx + r * 0.5 * std::cos(ang), cy + r * 0.5 * std::sin(ang), r * 0.5, r * 0.22, ang);
    }
    fillColor(cr, petal);
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    fillColor(cr, heart);
}

}  // namespace

void backMedallion(cairo_t* cr, const Rect& a, const Color& fill, const Color& ink) {
    const double rx = a.w * 0.28, ry = a.h * 0.17;
    // The ink oval is 4 units larger than the one painted over it, which leaves a rim of that
    // width. A thin line follows 4 units inside.
    ellipsePath(cr, a.cx(), a.cy(), rx + 4, ry + 4, 0);
    fillColor(cr, ink);
    ellipsePath(cr, a.cx(), a.cy(), rx, ry, 0);
    fillPreserveColor(cr, fill);
    strokeColor(cr, ink.withAlpha(0.6), 0.8);
    ellipsePath(cr, a.cx(), a.cy(), rx - 4, ry - 4, 0);
    strokeColor(cr, ink.withAlpha(0.8), 0.8);
    const double h = ry * 0.75;
    // The emblem takes its size from the oval: an area 200 high gives ry = 34 and h = 25.5, raised
    // by about 1.3.
    suitPath(cr, Suit::Spade, a.cx(), a.cy() - h * 0.05, h);
    fillColor(cr, ink);
}

void rosettesBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x22336b), Color::hex(0x141f45));
    const double step = 24;
    int row = 0;
    // Rows are 12 apart and odd ones shift by 12, so a small rosette sits between four large ones.
    // Centres are about 17 apart, more than 9 + 5, so they do not touch.
    for (double y = a.y; y < a.bottom() + step; y += step * 0.5, ++row)
        for (double x = a.x + (row % 2 ? step / 2 : 0); x < a.right() + step; x += step)
            rosette(cr, x, y, row % 2 ? 5 : 9, Color::hex(0xd9b55a, 0.85), Color::hex(0xfff3c4));
}

void knotsBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x22603a), Color::hex(0x123d24));
    const double step = 15, r = 10.5;
    // Each ring is a wide dark band with a gold core, so later rings appear to pass over
    // earlier ones and the grid reads as interlace.
    for (double y = a.y; y < a.bottom() + step; y += step)
        for (double x = a.x + std::fmod(a.w / 2, step); x < a.right() + step; x += step) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            // Three strokes of falling width follow the same circle, so the path must be kept
            // until the last. They leave 0.9 of dark edge on each side of the gold.
            strokePreserveColor(cr, Color::hex(0x0c2a18), 4.0);
            strokePreserveColor(cr, Color::hex(0xc9a043), 2.2);
            strokeColor(cr, Color::hex(0xf3dc8c), 0.6);
        }
}

void sunsetBack(cairo_t* cr, const Rect& a) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    setLinearGradient(cr, a.x, a.y, a.right(), a.bottom(),
                      {{0, Color::hex(0xf6a04d)}, {0.5, Color::hex(0xe0525e)}, {1, Color::hex(0x8e2f8c)}});
    cairo_fill(cr);
    // The nested diamonds grow by 12 and are 0.7 as wide as they are high. The clip trims those
    // that pass the edge.
    for (double s = 12; s < 260; s += 12) {
        cairo_move_to(cr, a.cx(), a.cy() - s);
        cairo_line_to(cr, a.cx() + s * 0.7, a.cy());
        cairo_line_to(cr, a.cx(), a.cy() + s);
        cairo_line_to(cr, a.cx() - s * 0.7, a.cy());
        cairo_close_path(cr);
    }
    strokeColor(cr, colors::white.withAlpha(0.2), 1.0);
    starPath(cr, a.cx(), a.cy(), 18, 7, 8);
    fillColor(cr, colors::white.withAlpha(0.85));
}

void guillocheBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x1565c0), Color::hex(0x0b3a7a));
    // An ellipse looks the same after half a turn, so 36 steps of 5 degrees complete the figure,
    // and a full turn would draw each one twice. One stroke for the whole set keeps the crossings
    // from growing brighter.
    for (int k = 0; k < 36; ++k) ellipsePath(cr, a.cx(), a.cy(), a.w * 0.42, a.w * 0.14, k * M_PI / 36);
    strokeColor(cr, colors::white.withAlpha(0.38), 0.6);
    for (int k = 0; k < 24; ++k) ellipsePath(cr, a.cx(), a.cy(), 22, 9, k * M_PI / 24);
    strokeColor(cr, colors::white.withAlpha(0.6), 0.5);
    // Finer engine-turned rings towards the corners.
    for (double r = a.w * 0.45; r < a.h; r += 3.2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.cx(), a.cy(), r, 0, 2 * M_PI);
    }
    strokeColor(cr, colors::white.withAlpha(0.13), 0.6);
}

void starsBack(cairo_t* cr, const Rect& a) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    setRadialGradient(cr, a.cx(), a.cy(), 0, a.h * 0.7, {{0, Color::hex(0x24467e)}, {1, Color::hex(0x0a1630)}});
    cairo_fill(cr);
    // The fixed seed gives the same sky on each run. Changing the number or order of draws moves
    // the stars.
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> ux(a.x, a.right()), uy(a.y, a.bottom()), us(0.8, 2.6);
    for (int i = 0; i < 140; ++i) {
        const double s = us(rng);
        starPath(cr, ux(rng), uy(rng), s, s * 0.45, 5, s);
    }
    // The small stars are filled together first, so the large star and its ring lie over them.
    fillColor(cr, Color::hex(0xfff2c2, 0.85));
    starPath(cr, a.cx(), a.cy(), 26, 11, 5);
    fillPreserveColor(cr, Color::hex(0xf4cf5d));
    strokeColor(cr, Color::hex(0xfff6d8), 1.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.cx(), a.cy(), 34, 0, 2 * M_PI);
    strokeColor(cr, Color::hex(0xf4cf5d, 0.7), 1.0);
}

void sunburstBack(cairo_t* cr, const Rect& a) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    fillColor(cr, Color::hex(0xb71c1c));
    const int rays = 36;
    // Taking each second slice gives 18 rays of 10 degrees with equal gaps. The length of 300 must
    // reach beyond the farthest corner.
    for (int k = 0; k < rays; k += 2) {
        const double a0 = k * 2 * M_PI / rays, a1 = (k + 1) * 2 * M_PI / rays;
        cairo_move_to(cr, a.cx(), a.cy());
        cairo_line_to(cr, a.cx() + 300 * std::cos(a0), a.cy() + 300 * std::sin(a0));
        cairo_line_to(cr, a.cx() + 300 * std::cos(a1), a.cy() + 300 * std::sin(a1));
        cairo_close_path(cr);
    }
    // The path still holds the rays, so the gradient colours them alone and the plain red stays
    // visible between them.
    setRadialGradient(cr, a.cx(), a.cy(), 0, a.h * 0.6,
                      {{0, Color::hex(0xffb74d, 0.9)}, {1, Color::hex(0xe53935, 0.6)}});
    cairo_fill(cr);
    cairo_arc(cr, a.cx(), a.cy(), 22, 0, 2 * M_PI);
    fillPreserveColor(cr, Color::hex(0xffd54f));
    strokeColor(cr, Color::hex(0x8d1b1b), 1.5);
    starPath(cr, a.cx(), a.cy(), 16, 7, 12);
    fillColor(cr, Color::hex(0xb71c1c));
}

void quatrefoilBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0xb0175c), Color::hex(0x7c0f40));
    const double step = 20, r = 4.2;
    int row = 0;
    for (double y = a.y; y < a.bottom() + step; y += step / 2, ++row)
        for (double x = a.x + (row % 2 ? step / 2 : 0); x < a.right() + step; x += step) {
            for (int k = 0; k < 4; ++k) {
                const double ang = k * M_PI / 2 + M_PI / 4;
                cairo_new_sub_path(cr);
                // Each circle's centre is r from the middle, so all four meet there and form one
                // clover. They share a fill and keep an even tone, but petals of diagonal
                // neighbours overlap and look lighter there.
                cairo_arc(cr, x + r * std::cos(ang), y + r * std::sin(ang), r, 0, 2 * M_PI);
            }
            fillColor(cr, Color::hex(0xf8bbd0, 0.45));
            // The fill above has emptied the path, so this arc starts afresh without a joining
            // line.
            cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
            fillColor(cr, Color::hex(0xffe4ec));
        }
}
