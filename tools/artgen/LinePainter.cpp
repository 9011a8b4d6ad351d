/*
 * Draws shapes as thin ink strokes over pale fills. In paint, parts that need no outline return
 * from the switch, and the others fill, keep their path and break to the shared stroke at the end.
 */
#include "LinePainter.h"

void LinePainter::frame(cairo_t* cr, const Rect& frame) const {
    roundedRect(cr, frame, 6);
    fillColor(cr, palette().background);
}

void LinePainter::overlay(cairo_t* cr, const Rect& frame) const {
    roundedRect(cr, frame, 6);
    strokeColor(cr, palette().frame, 0.9);
    cairo_move_to(cr, frame.x + 12, frame.cy());
    cairo_line_to(cr, frame.right() - 12, frame.cy());
    strokeColor(cr, palette().frame.withAlpha(0.6), 0.6);
}

void LinePainter::paint(cairo_t* cr, Part part) const {
    const Color ink = palette().line;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (part) {
    case Part::Line: strokeColor(cr, ink, 0.8); return;
    case Part::GoldLine: strokeColor(cr, palette().gold, 1.4); return;
    case Part::Eye:
    case Part::Symbol:
    case Part::Lips: fillColor(cr, ink); return;
    // Blush is not drawn in this look, but its path must still be dropped or it would join the
    // next shape.
    case Part::Blush: cairo_new_path(cr); return;
    case Part::Gold:
    case Part::Accent:
    case Part::Pearl: fillPreserveColor(cr, colorOf(part)); break;
    case Part::Hair:
    case Part::Cap: fillPreserveColor(cr, ink.withAlpha(0.16)); break;
    case Part::Panel: fillPreserveColor(cr, ink.withAlpha(0.07)); break;
    // Filled with the background colour instead of left hollow, so the shape covers strokes
    // already drawn beneath it.
    default: fillPreserveColor(cr, palette().background); break;
    }
    strokeColor(cr, ink, 1.0);
}
