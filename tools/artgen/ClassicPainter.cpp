/*
 * Paints court figures as flat colours with ink outlines. paint() works on whatever path is
 * current, picks fill, pattern and outline by part, and uses the path up, so the next shape starts
 * fresh. frame() lays the background and overlay() draws lines meant to sit on top of the figure.
 */
#include "ClassicPainter.h"

#include <cmath>

namespace {

constexpr double kOutline = 0.85;

// Printed-cloth patterns clipped to the current path: dots on robes, stripes on panels.
void robePattern(cairo_t* cr, const Color& ink) {
    double x0, y0, x1, y1;
    // Measured while the shape is still the current path, since the dots below build a path of
    // their own.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    withinPath(cr, [&] {
        // Rows are 6 apart and every second one is shifted by 3, so the dots are staggered.
        for (double y = y0 + 3; y < y1; y += 6)
            for (double x = x0 + (static_cast<int>((y - y0) / 6) % 2 ? 3 : 0); x < x1; x += 6) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
            }
        fillColor(cr, ink);
    });
}

void panelPattern(cairo_t* cr, const Color& ink) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    withinPath(cr, [&] {
        for (double x = x0 + 2.5; x < x1; x += 5) {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y1);
        }
        strokeColor(cr, ink, 1.2);
    });
}

}  // namespace

void ClassicPainter::frame(cairo_t* cr, const Rect& frame) const {
    roundedRect(cr, frame, 6);
    fillColor(cr, palette().background);
}

void ClassicPainter::overlay(cairo_t* cr, const Rect& frame) const {
    // The dividing line comes first so the frame strokes cover its ends.
    cairo_move_to(cr, frame.x, frame.cy());
    cairo_line_to(cr, frame.right(), frame.cy());
    strokeColor(cr, palette().line, 1.0);
    roundedRect(cr, frame, 6);
    strokeColor(cr, palette().frame, 1.6);
    roundedRect(cr, frame.inset(2.4), 4);
    strokeColor(cr, palette().frame.withAlpha(0.5), 0.6);
}

void ClassicPainter::paint(cairo_t* cr, Part part) const {
    const Color line = palette().line;
    if (part == Part::Line) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColor(cr, line, 0.9);
        return;
    }
    if (part == Part::GoldLine) {
        // The wider ink stroke shows 0.6 on each side of the gold: (2.6 - 1.4) / 2.
        strokePreserveColor(cr, line, 2.6);
        strokeColor(cr, palette().gold, 1.4);
        return;
    }
    fillPreserveColor(cr, colorOf(part));
    if (part == Part::Robe) robePattern(cr, palette().trim.withAlpha(0.8));
    if (part == Part::Panel) panelPattern(cr, palette().robe.withAlpha(0.35));
    // These parts get no outline. The fill kept the path, so it is dropped here or it would join
    // the next shape.
    if (part == Part::Eye || part == Part::Blush || part == Part::Symbol) {
        cairo_new_path(cr);
        return;
    }
    strokeColor(cr, line, kOutline);
}
