/*
 * Draws pile markers from translucent strokes and fills in the card's own units. Line widths
 * around the card are multiplied by unitsPerPixel, which keeps them a fixed number of pixels thick
 * at any card size. Most markers share one outline and add a sign in the centre; the waste frame
 * and the hint draw their own border.
 */
#include "Piles.h"

#include <cmath>

namespace {

constexpr Color kChalk = Color::hex(0xffffff, 0.55);

void outline(cairo_t* cr, const CardGeometry& g, double alpha, double fill) {
    const double px = g.unitsPerPixel;
    cardOutline(cr, g, 2.5 * px);
    fillPreserveColor(cr, colors::white.withAlpha(fill));
    // The dark stroke is 2 pixels wider than the white one over it, so 1 pixel of dark edge shows
    // on each side.
    strokePreserveColor(cr, colors::black.withAlpha(0.22), 4.5 * px);
    strokeColor(cr, colors::white.withAlpha(alpha), 2.5 * px);
}

// A circular arrow: the "turn the waste over" sign.
void redealArrow(cairo_t* cr, double cx, double cy, double r, double width) {
    // The arc runs from -63 to 243 degrees, which leaves a gap of 54 degrees centred on the top.
    const double start = -M_PI * 0.35, end = M_PI * 1.35;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, start, end);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    const double hx = cx + r * std::cos(start), hy = cy + r * std::sin(start);
    const double tx = -std::sin(start), ty = std::cos(start);  // direction of travel at the start
    const double nx = std::cos(start), ny = std::sin(start);
    const double head = width * 1.9;
    // The tip lies against the arc's drawing direction, so the head points into the gap. With
    // width 11, head is 20.9 and the tip sits about 23 units beyond the arc's start.
    cairo_move_to(cr, hx - tx * head * 1.1, hy - ty * head * 1.1);
    cairo_line_to(cr, hx + nx * head, hy + ny * head);
    cairo_line_to(cr, hx - nx * head, hy - ny * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void drawEmptyPile(cairo_t* cr, const CardGeometry& g) { outline(cr, g, 0.5, 0.07); }

void drawWasteFrame(cairo_t* cr, const CardGeometry& g) {
    const double px = g.unitsPerPixel;
    cardOutline(cr, g, 2.5 * px);
    const double dashes[] = {10, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    strokePreserveColor(cr, colors::black.withAlpha(0.18), 4 * px);
    strokeColor(cr, colors::white.withAlpha(0.38), 2 * px);
    // The dash pattern is part of the cairo state and would carry over to later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void drawFoundationPile(cairo_t* cr, const CardGeometry& g, Suit suit) {
    outline(cr, g, 0.5, 0.07);
    suitPath(cr, suit, g.w / 2, g.h / 2, 78);
    fillColor(cr, colors::white.withAlpha(0.32));
}

void drawStockPile(cairo_t* cr, const CardGeometry& g, StockMark mark) {
    const double cx = g.w / 2, cy = g.h / 2;
    switch (mark) {
    case StockMark::Redeal:
        outline(cr, g, 0.5, 0.07);
        setColor(cr, kChalk);
        redealArrow(cr, cx, cy, 38, 11);
        break;
    case StockMark::NoRedeal:
        outline(cr, g, 0.5, 0.07);
        // Ring and slash share one path and one stroke, so their translucent white does not double
        // where they meet. The slash ends 28 * 1.414 = 39.6 units from the centre, just on the
        // ring.
        cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
        cairo_move_to(cr, cx - 28, cy - 28);
        cairo_line_to(cr, cx + 28, cy + 28);
        strokeColor(cr, colors::white.withAlpha(0.5), 11);
        break;
    case StockMark::Hint:
        // Shown over the stock while a hint points at the redeal: bright and warm.
        cardOutline(cr, g, 2 * g.unitsPerPixel);
        fillPreserveColor(cr, Color::hex(0xfff6cf, 0.35));
        strokeColor(cr, Color::hex(0xffd54f), 4 * g.unitsPerPixel);
        setColor(cr, colors::white);
        redealArrow(cr, cx, cy, 40, 13);
        break;
    }
}
