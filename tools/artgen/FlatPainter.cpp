/*
 * Colours shapes handed over as cairo's current path, one solid fill each, with no outline. Robes,
 * sleeves, hair and caps then get a translucent dark half on top, while the two line parts are
 * stroked and leave paint early.
 */
#include "FlatPainter.h"

namespace {

// One-tone shading: the right half of a shape a little darker, as if lit from the left.
void shadeRight(cairo_t* cr) {
    // The dark area begins at a fixed x of 50, not at the shape's own middle, so a shape lying
    // wholly left of that stays unshaded.
    withinPath(cr, [&] {
        cairo_rectangle(cr, 50, -10, 60, 120);
        fillColor(cr, Color::hex(0x000000, 0.12));
    });
}

}  // namespace

void FlatPainter::frame(cairo_t* cr, const Rect& frame) const {
    roundedRect(cr, frame, 8);
    setLinearGradient(cr, 0, frame.y, 0, frame.bottom(),
                      {{0, palette().background}, {0.5, palette().background.darker(0.04)}, {1, palette().background}});
    cairo_fill(cr);
}

void FlatPainter::overlay(cairo_t* cr, const Rect& frame) const {
    cairo_move_to(cr, frame.x, frame.cy());
    cairo_line_to(cr, frame.right(), frame.cy());
    strokeColor(cr, palette().background, 2.2);
}

void FlatPainter::paint(cairo_t* cr, Part part) const {
    if (part == Part::Line) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeColor(cr, palette().line.withAlpha(0.45), 1.1);
        return;
    }
    if (part == Part::GoldLine) {
        strokeColor(cr, palette().gold, 1.6);
        return;
    }
    // The fill keeps the path because shadeRight clips to it.
    fillPreserveColor(cr, colorOf(part));
    if (part == Part::Robe || part == Part::Sleeve || part == Part::Hair || part == Part::Cap) shadeRight(cr);
    cairo_new_path(cr);
}
