/*
 * Builds a rich look by layering several paints on one path: a gradient fill, a gold pattern on
 * cloth, then the outline. Most steps therefore keep the path for the next one, and the last
 * stroke uses it up. The frame goes under the figure as a radial glow, and the overlay adds the
 * gilded border, the corner scrolls and the middle seam.
 */
#include "OrnatePainter.h"

#include <cmath>

namespace {

constexpr Color kGoldLight = Color::hex(0xfbe7a1);
constexpr Color kGoldDark = Color::hex(0x8a6416);

void metallic(cairo_t* cr, double y0, double y1, const Color& gold) {
    // Sets the source and draws nothing; the caller fills or strokes afterwards. The quick change
    // between 0.45 and 0.55 gives the hard glint of metal.
    setLinearGradient(cr, 0, y0, 0, y1, {{0, kGoldLight}, {0.45, gold}, {0.55, gold.darker(0.15)}, {1, kGoldDark}});
}

// Fills the current path with a soft top-lit gradient of c and keeps it.
void shaded(cairo_t* cr, const Color& c) {
    // The gradient spans the path's own extents from top left to bottom right, so small and large
    // shapes show the same range of light and dark.
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    setLinearGradient(cr, x0, y0, x1, y1, {{0, c.lighter(0.22)}, {1, c.darker(0.25)}});
    cairo_fill_preserve(cr);
}

// Gold brocade lattice clipped to the current path.
void brocade(cairo_t* cr, const Color& gold) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    withinPath(cr, [&] {
        // The diagonals lean by the full height of the shape, so they must start well to its left
        // to reach the lower left corner. Starting at -120 covers shapes up to 120 units tall.
        for (double d = -120; d < 220; d += 7) {
            cairo_move_to(cr, x0 + d, y0);
            cairo_line_to(cr, x0 + d + (y1 - y0), y1);
            cairo_move_to(cr, x0 + d, y1);
            cairo_line_to(cr, x0 + d + (y1 - y0), y0);
        }
        strokeColor(cr, gold.withAlpha(0.55), 0.5);
        // Alternate rows shift by half a step: at 0, 7 and 14 units down the offset is 0, 3.5 and
        // 0.
        for (double y = y0; y < y1; y += 7)
            for (double x = x0 + std::fmod(y - y0, 14) / 2; x < x1; x += 7) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 0.8, 0, 2 * M_PI);
            }
        fillColor(cr, gold.withAlpha(0.8));
    });
}

void cornerScroll(cairo_t* cr, double x, double y, double sx, double sy, const Color& gold) {
    // The scroll is designed for the top left corner; a scale of -1 mirrors it into the others.
    saved(cr, [&] {
        cairo_translate(cr, x, y);
        cairo_scale(cr, sx, sy);
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, 0, 5, 5, 0, 14, 0);
        cairo_move_to(cr, 4, 12);
        cairo_curve_to(cr, 4, 7, 7, 4, 12, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColor(cr, gold, 0.9);
        cairo_arc(cr, 5.5, 5.5, 1.6, 0, 2 * M_PI);
        fillColor(cr, gold);
    });
}

}  // namespace

void OrnatePainter::frame(cairo_t* cr, const Rect& frame) const {
    roundedRect(cr, frame, 6);
    setRadialGradient(cr, frame.cx(), frame.cy(), 0, frame.h * 0.6,
                      {{0, palette().background.lighter(0.3)}, {1, palette().background}});
    cairo_fill(cr);
}

void OrnatePainter::overlay(cairo_t* cr, const Rect& frame) const {
    const Color gold = palette().gold;
    roundedRect(cr, frame.inset(0.8), 6);
    metallic(cr, frame.y, frame.bottom(), gold);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    roundedRect(cr, frame.inset(3.4), 4);
    strokeColor(cr, kGoldDark, 0.6);
    const Rect in = frame.inset(5);
    cornerScroll(cr, in.x, in.y, 1, 1, gold);
    cornerScroll(cr, in.right(), in.y, -1, 1, gold);
    cornerScroll(cr, in.x, in.bottom(), 1, -1, gold);
    cornerScroll(cr, in.right(), in.bottom(), -1, -1, gold);
    // The seam between the two halves: a gold rule with a jewel in the middle.
    cairo_move_to(cr, frame.x, frame.cy());
    cairo_line_to(cr, frame.right(), frame.cy());
    // A wide dark stroke under a narrow light one leaves (2.2 - 0.8) / 2 = 0.7 units of dark edge
    // on each side.
    strokeColor(cr, kGoldDark, 2.2);
    cairo_move_to(cr, frame.x, frame.cy());
    cairo_line_to(cr, frame.right(), frame.cy());
    strokeColor(cr, kGoldLight, 0.8);
    cairo_move_to(cr, frame.cx(), frame.cy() - 4);
    cairo_line_to(cr, frame.cx() + 4, frame.cy());
    cairo_line_to(cr, frame.cx(), frame.cy() + 4);
    cairo_line_to(cr, frame.cx() - 4, frame.cy());
    cairo_close_path(cr);
    metallic(cr, frame.cy() - 4, frame.cy() + 4, gold);
    cairo_fill_preserve(cr);
    strokeColor(cr, kGoldDark, 0.5);
}

void OrnatePainter::paint(cairo_t* cr, Part part) const {
    const Color outline = palette().line;
    double x0, y0, x1, y1;
    switch (part) {
    case Part::Line:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColor(cr, outline, 0.8);
        return;
    case Part::GoldLine:
        // The first stroke must keep the path, since the lighter core is drawn along the same
        // line.
        strokePreserveColor(cr, kGoldDark, 2.4);
        strokeColor(cr, kGoldLight, 1.0);
        return;
    case Part::Eye:
    case Part::Symbol:
    case Part::Blush: fillColor(cr, colorOf(part)); return;
    case Part::Gold:
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        metallic(cr, y0, y1, palette().gold);
        cairo_fill_preserve(cr);
        strokeColor(cr, kGoldDark, 0.6);
        return;
    default: break;
    }
    // Shading and brocade both have to leave the path in place, because the outline comes last to
    // stay on top of them.
    shaded(cr, colorOf(part));
    if (part == Part::Robe || part == Part::Sleeve) brocade(cr, palette().gold);
    strokeColor(cr, outline, 0.7);
}
