// Card back patterns built from repeated lines and tiles.
#include "BackPatterns.h"

#include <cmath>
#include <random>

namespace {

void fillArea(cairo_t* cr, const Rect& a, const Color& c) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    fillColor(cr, c);
}

void gradientArea(cairo_t* cr, const Rect& a, const Color& top, const Color& bottom) {
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    setLinearGradient(cr, 0, a.y, 0, a.bottom(), {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

// Lines at +-45 degrees through the area, `step` apart, centred on the area's middle.
void diagonals(cairo_t* cr, const Rect& a, double step, double offset) {
    // Seen along a diagonal, a corner lies at most (w + h) / 2 from the middle, so a span of w + h
    // covers the area with room for the offset. The lines are only added to the path and the
    // caller strokes them. The step must be above zero or the loop never ends.
    const double span = a.w + a.h;
    for (double d = -span; d <= span; d += step) {
        const double x = a.cx() + d + offset;
        cairo_move_to(cr, x - span, a.cy() - span);
        cairo_line_to(cr, x + span, a.cy() + span);
        cairo_move_to(cr, x - span, a.cy() + span);
        cairo_line_to(cr, x + span, a.cy() - span);
    }
}

}  // namespace

// Lays two diagonal grids over a shaded base, the second fainter and shifted by half a step, then
// dots and, if asked, the medallion on top. The step scales the dots as well as the grids.
void latticeBack(cairo_t* cr, const Rect& a, const Color& base, double step, bool medallion) {
    gradientArea(cr, a, base.lighter(0.08), base.darker(0.12));
    diagonals(cr, a, step, 0);
    strokeColor(cr, colors::white.withAlpha(0.45), 1.1);
    diagonals(cr, a, step, step / 2);
    strokeColor(cr, colors::white.withAlpha(0.12), 0.6);
    const double r = step * 0.14;
    // Starting a whole number of steps from the middle puts one dot exactly on the centre. The 40
    // steps must reach past the top and left edges, so a very small step would leave them bare.
    for (double y = a.cy() - 40 * step; y < a.bottom() + step; y += step / 2)
        for (double x = a.cx() - 40 * step; x < a.right() + step; x += step) {
            // Odd half-step rows shift sideways by half a step. Above the middle the row number is
            // negative, and -3 % 2 is -1, which still counts as odd here.
            const double xx = x + (std::lround((y - a.cy()) / (step / 2)) % 2 ? step / 2 : 0);
            if (xx < a.x - step || y < a.y - step) continue;
            // Without a new sub-path, cairo would join each dot to the previous one with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, xx, y, r, 0, 2 * M_PI);
        }
    fillColor(cr, colors::white.withAlpha(0.7));
    if (medallion) backMedallion(cr, a, base.darker(0.1), colors::white);
}

void wavesBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x17858c), Color::hex(0x0c5a63));
    const double step = 9;
    // Runs one row past the bottom edge, because crests rise 3.2 above their row's base line.
    for (int row = 0; a.y + row * step < a.bottom() + step; ++row) {
        const double y0 = a.y + row * step;
        cairo_move_to(cr, a.x - 10, y0);
        // Waves repeat each 30 units, and each row is 0.5 radians ahead of the one above. The
        // first point leaves the base line with a small jump, which the 10-unit overhang keeps
        // outside the clipped area.
        for (double x = a.x - 10; x <= a.right() + 10; x += 2)
            cairo_line_to(cr, x, y0 + 3.2 * std::sin((x - a.x) / 30 * 2 * M_PI + row * 0.5));
        strokeColor(cr, colors::white.withAlpha(row % 2 ? 0.22 : 0.5), row % 2 ? 0.8 : 1.5);
    }
}

void ginghamBack(cairo_t* cr, const Rect& a) {
    fillArea(cr, a, Color::hex(0x2f7d3a));
    const double band = 11;
    for (double x = a.x; x < a.right(); x += 2 * band) cairo_rectangle(cr, x, a.y, band, a.h);
    fillColor(cr, colors::white.withAlpha(0.22));
    // The two sets of bands are filled separately so that their crossings come out lighter: two
    // layers of 0.22 cover 1 - 0.78 * 0.78, about 0.39. In a single path they would merge into one
    // flat tone.
    for (double y = a.y; y < a.bottom(); y += 2 * band) cairo_rectangle(cr, a.x, y, a.w, band);
    fillColor(cr, colors::white.withAlpha(0.22));
    for (double x = a.x + band / 2; x < a.right(); x += band) {
        cairo_move_to(cr, x, a.y);
        cairo_line_to(cr, x, a.bottom());
    }
    strokeColor(cr, colors::black.withAlpha(0.08), 0.5);
}

void stripesBack(cairo_t* cr, const Rect& a) {
    fillArea(cr, a, Color::hex(0x7b1e3a));
    saved(cr, [&] {
        cairo_translate(cr, a.cx(), a.cy());
        cairo_rotate(cr, -M_PI / 4);
        // In the turned frame the stripes span 250 units each way from the centre, so the area's
        // half diagonal must stay below that.
        for (double x = -250; x < 250; x += 14) cairo_rectangle(cr, x, -250, 7, 500);
        fillColor(cr, Color::hex(0x9c2f52));
        for (double x = -250; x < 250; x += 14) {
            // Each stripe fills 0 to 7 of its 14 units, so 10.5 is the middle of the gap.
            cairo_move_to(cr, x + 10.5, -250);
            cairo_line_to(cr, x + 10.5, 250);
        }
        strokeColor(cr, Color::hex(0xe6c36a, 0.8), 0.7);
    });
}

void dotsBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x6a3fb8), Color::hex(0x4a2a8c));
    const double step = 12;
    int row = 0;
    for (double y = a.y; y < a.bottom() + step; y += step * 0.5, ++row)
        for (double x = a.x + (row % 2 ? step / 2 : 0); x < a.right() + step; x += step) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, row % 2 ? 1.6 : 3.2, 0, 2 * M_PI);
        }
    fillColor(cr, Color::hex(0xe8ddff, 0.75));
}

void honeycombBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0xd48a12), Color::hex(0xa8630a));
    // Pointed-top hexagons of radius r are r * sqrt(3) wide, about 15.6, and their rows interlock
    // 1.5 * r = 13.5 apart with odd rows shifted by half a width.
    const double r = 9, w = r * std::sqrt(3.0);
    int row = 0;
    for (double y = a.y - r; y < a.bottom() + r; y += 1.5 * r, ++row)
        for (double x = a.x - w + (row % 2 ? w / 2 : 0); x < a.right() + w; x += w) {
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double ang = M_PI / 6 + k * M_PI / 3;
                // Drawing with radius 7.8 instead of 9 leaves a gap of about 2.1 between facing
                // sides. The first call after the new sub-path acts as a move.
                cairo_line_to(cr, x + (r - 1.2) * std::cos(ang), y + (r - 1.2) * std::sin(ang));
            }
            cairo_close_path(cr);
        }
    fillPreserveColor(cr, Color::hex(0xffd36b, 0.25));
    strokeColor(cr, Color::hex(0x6b3d00, 0.55), 1.0);
}

void scalesBack(cairo_t* cr, const Rect& a) {
    fillArea(cr, a, Color::hex(0x00695c));
    const double r = 12;
    int row = 0;
    // Rows must be painted from top to bottom. Each scale is a half disc hanging 12 units below
    // its flat top, and the next row starts 9 lower, overlapping the last 3.
    for (double y = a.y - r; y < a.bottom() + 2 * r; y += r * 0.75, ++row)
        for (double x = a.x + (row % 2 ? r : 0); x < a.right() + 2 * r; x += 2 * r) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r, 0, M_PI);
            cairo_close_path(cr);
            // The gradient is tied to the row's y, so each row needs its own, and each scale is
            // painted before the next begins.
            setLinearGradient(cr, 0, y, 0, y + r, {{0, Color::hex(0x26a69a)}, {1, Color::hex(0x004d40)}});
            cairo_fill_preserve(cr);
            strokeColor(cr, Color::hex(0xb2dfdb, 0.6), 0.7);
        }
}

void tartanBack(cairo_t* cr, const Rect& a) {
    fillArea(cr, a, Color::hex(0x1b4d2e));
    struct Band {
        double offset, width;
        Color c;
    };
    // Offsets and widths lie within one 48-unit repeat, and the last band ends at 46. A wider set
    // needs a larger repeat, or bands would run into the next one.
    const Band bands[] = {{0, 16, Color::hex(0xa31f24, 0.55)},
                          {24, 6, Color::hex(0x0d1b3d, 0.5)},
                          {34, 1.6, Color::hex(0xf2c94c, 0.8)},
                          {40, 6, Color::hex(0x0d1b3d, 0.5)}};
    const double repeat = 48;
    for (const Band& b : bands) {
        for (double x = a.x + b.offset; x < a.right(); x += repeat) cairo_rectangle(cr, x, a.y, b.width, a.h);
        fillColor(cr, b.c);
        // A separate fill from the upright bands lets the translucent colours mix where they
        // cross.
        for (double y = a.y + b.offset; y < a.bottom(); y += repeat) cairo_rectangle(cr, a.x, y, a.w, b.width);
        fillColor(cr, b.c);
    }
    diagonals(cr, a, 2.4, 0);
    strokeColor(cr, colors::black.withAlpha(0.06), 0.5);
}

void chevronBack(cairo_t* cr, const Rect& a) {
    gradientArea(cr, a, Color::hex(0x455a64), Color::hex(0x263238));
    const double band = 9, tooth = 12;
    // Adds one toothed edge to the current path, which must be empty, so that the first line call
    // acts as a move. Points alternate between y and y + 6.
    auto zigzag = [&](double y) {
        for (double x = a.x - tooth; x <= a.right() + tooth; x += tooth / 2)
            cairo_line_to(cr, x, y + (std::lround((x - a.x) / (tooth / 2)) % 2 ? tooth / 2 : 0));
    };
    // Bands are 9 thick with 9 between them. The first starts 18 above the area, so the downward
    // teeth leave no gap at the top edge.
    for (int row = 0; a.y - 2 * band + row * 2 * band < a.bottom() + band; ++row) {
        const double y = a.y - 2 * band + row * 2 * band;
        cairo_new_path(cr);
        zigzag(y);
        cairo_path_t* top = cairo_copy_path(cr);
        cairo_new_path(cr);
        zigzag(y + band);
        cairo_path_t* bottom = cairo_copy_path(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, top);
        // Walks the lower edge backwards so that the outline closes as a band without crossing
        // itself. Each element takes two entries, a header and its point, so the last header is at
        // num_data - 2. This holds only while zigzag adds nothing but moves and lines.
        for (int i = bottom->num_data - 2; i >= 0; i -= 2)
            cairo_line_to(cr, bottom->data[i + 1].point.x, bottom->data[i + 1].point.y);
        cairo_close_path(cr);
        cairo_path_destroy(top);
        cairo_path_destroy(bottom);
        fillColor(cr, row % 2 ? Color::hex(0xb0bec5, 0.35) : Color::hex(0x78909c, 0.45));
    }
}

void mosaicBack(cairo_t* cr, const Rect& a) {
    const Color palette[] = {Color::hex(0x00838f), Color::hex(0x006064), Color::hex(0x26a69a),
                             Color::hex(0x00695c), Color::hex(0x4db6ac), Color::hex(0x0277bd)};
    // The fixed seed repeats the same tiles on each run. Each tile draws one number for its
    // diagonal and two for its colours, so an added or removed draw changes the tiles after it.
    std::mt19937 rng(18);
    // The range must match the six palette entries, since the result is used as an index.
    std::uniform_int_distribution<int> pick(0, 5);
    const double s = 14;
    for (double y = a.y; y < a.bottom(); y += s)
        for (double x = a.x; x < a.right(); x += s) {
            const bool flip = pick(rng) % 2;
            for (int t = 0; t < 2; ++t) {
                cairo_move_to(cr, x, y);
                if (flip) {
                    cairo_line_to(cr, t ? x + s : x, t ? y : y + s);
                    cairo_line_to(cr, x + s, y + s);
                } else {
                    // This move replaces the one above, so the triangle starts at the top right
                    // corner and the diagonal runs the other way.
                    cairo_move_to(cr, x + s, y);
                    cairo_line_to(cr, x, y + s);
                    cairo_line_to(cr, t ? x + s : x, t ? y + s : y);
                }
                cairo_close_path(cr);
                fillPreserveColor(cr, palette[pick(rng)]);
                strokeColor(cr, Color::hex(0xe0f7fa, 0.5), 0.6);
            }
        }
}
