/*
 * Draws a card back in layers: paper, a patterned panel clipped to a rounded rectangle, a sheen,
 * and two border lines. drawBack does the framing and leaves the pattern choice to
 * drawBackPattern, which fills whatever rectangle it is given.
 */
#include "Backs.h"

#include "BackPatterns.h"

#include <stdexcept>
#include <string>

namespace {

constexpr double kMargin = 9;

}  // namespace

void drawBack(cairo_t* cr, const CardGeometry& g, int number) {
    // Checked before any drawing, so a bad number leaves the context untouched.
    if (number < 1 || number > kBackCount) throw std::out_of_range("no card back " + std::to_string(number));
    drawCardPaper(cr, g, Color::hex(0xffffff));
    const Rect panel = g.bounds().inset(kMargin);
    // Smaller than the card's own radius because the panel sits inside it: 15 - 5.4 = 9.6 by
    // default.
    const double radius = g.cornerRadius - kMargin * 0.6;
    // The clip lets patterns overrun the panel. It has to end before the borders, or the outer
    // half of the panel's edge line would be cut off.
    saved(cr, [&] {
        roundedRect(cr, panel, radius);
        cairo_clip(cr);
        drawBackPattern(cr, number, panel);
        // A soft sheen from the top left makes the panel read as printed card stock.
        cairo_rectangle(cr, panel.x, panel.y, panel.w, panel.h);
        setLinearGradient(cr, panel.x, panel.y, panel.right(), panel.bottom(),
                          {{0, colors::white.withAlpha(0.10)},
                           {0.5, colors::white.withAlpha(0)},
                           {1, colors::black.withAlpha(0.10)}});
        cairo_fill(cr);
    });
    roundedRect(cr, panel.inset(3.5), radius - 3);
    strokeColor(cr, colors::white.withAlpha(0.75), 1.2);
    roundedRect(cr, panel, radius);
    strokeColor(cr, colors::black.withAlpha(0.25), 0.8);
}

void drawBackPattern(cairo_t* cr, int number, const Rect& a) {
    switch (number) {
    case 1: latticeBack(cr, a, Color::hex(0xb3202c), 13, true); break;
    case 2: latticeBack(cr, a, Color::hex(0x1d4f9e), 8, false); break;
    case 3: wavesBack(cr, a); break;
    case 4: ginghamBack(cr, a); break;
    case 5: rosettesBack(cr, a); break;
    case 6: stripesBack(cr, a); break;
    case 7: dotsBack(cr, a); break;
    case 8: knotsBack(cr, a); break;
    case 9: sunsetBack(cr, a); break;
    case 10: guillocheBack(cr, a); break;
    case 11: honeycombBack(cr, a); break;
    case 12: starsBack(cr, a); break;
    case 13: scalesBack(cr, a); break;
    case 14: tartanBack(cr, a); break;
    case 15: chevronBack(cr, a); break;
    case 16: sunburstBack(cr, a); break;
    case 17: quatrefoilBack(cr, a); break;
    // Reached from drawBack only for 18; a direct call with an unlisted number also gets the
    // mosaic.
    default: mosaicBack(cr, a); break;
    }
}
