/*
 * Draws a court card as a frame, two copies of one half figure and an overlay on top. The second
 * copy is the first turned by 180 degrees about the frame's centre. Each copy is clipped to its
 * own half, and both to the frame's rounded outline.
 */
#include "Courts.h"

#include "CourtPainter.h"

#include <algorithm>

namespace {

// Maps the figure's 100 x 100 half-frame onto the top half of the frame, centre line at y = 100.
void figureTransform(cairo_t* cr, const Rect& frame) {
    // The smaller ratio keeps the figure undistorted: a 200 x 320 frame gives min(2, 1.6) = 1.6, a
    // figure 160 wide, centred sideways.
    const double s = std::min(frame.w / 100, frame.h / 2 / 100);
    cairo_translate(cr, frame.cx() - 50 * s, frame.cy() - 100 * s);
    cairo_scale(cr, s, s);
}

}  // namespace

void drawCourt(cairo_t* cr, const Rect& frame, const FaceStyle& style, Suit suit, int rank) {
    const auto painter = makeCourtPainter(style.court, courtPalette(style, suit, rank));
    painter->frame(cr, frame);
    auto half = [&] {
        saved(cr, [&] {
            cairo_rectangle(cr, frame.x, frame.y, frame.w, frame.h / 2);
            cairo_clip(cr);
            figureTransform(cr, frame);
            drawFigureHalf(cr, *painter, rank, suit);
        });
    };
    saved(cr, [&] {
        roundedRect(cr, frame, 6);
        cairo_clip(cr);
        half();
        rotated180(cr, frame.cx(), frame.cy(), half);
    });
    painter->overlay(cr, frame);
}
