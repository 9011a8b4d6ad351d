#include "CardFace.h"

#include "CornerIndex.h"
#include "Courts.h"
#include "Pips.h"

#include <algorithm>

namespace {

// The side pip columns and the court picture keep this far from the corner index columns.
constexpr double kIndexClearance = 5;
constexpr double kPipMarginY = 47;
constexpr double kPipHeight = 30;
constexpr double kAceHeight = 96;

// Distance of the side pip columns from the middle: as wide apart as the index columns allow.
double pipColumnOffset(const CardGeometry& g) {
    return g.w / 2 - indexColumnRight() - kIndexClearance - kPipHeight / 2;
}

void standardCentre(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    if (rank == 1) {
        drawAce(cr, style, suit, g.w / 2, g.h / 2, suit == Suit::Spade ? kAceHeight * 1.12 : kAceHeight);
        return;
    }
    const double offset = pipColumnOffset(g);
    const Rect field{g.w / 2 - offset, kPipMarginY, 2 * offset, g.h - 2 * kPipMarginY};
    drawPips(cr, style, suit, rank, field, kPipHeight);
}

// Below the jumbo band the pips shrink a little so the whole arrangement still fits.
void jumboCentre(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    const double top = jumboIndexBand();
    const double areaH = g.h - top - 8;
    if (rank == 1) {
        drawAce(cr, style, suit, g.w / 2, top + areaH / 2, areaH * 0.62);
        return;
    }
    const double pip = 27;
    const Rect field{g.w / 2 - 44, top + pip / 2 + 4, 88, areaH - pip - 8};
    drawPips(cr, style, suit, rank, field, pip);
}

}  // namespace

Rect courtFrame(const CardGeometry& g, IndexLayout layout) {
    if (layout == IndexLayout::Jumbo) {
        const double top = jumboIndexBand();
        const double h = g.h - top - 12;
        const double w = std::min(g.w - 28, h * 0.7);
        return {(g.w - w) / 2, top, w, h};
    }
    const double side = indexColumnRight() + kIndexClearance;
    return {side, 16, g.w - 2 * side, g.h - 32};
}

void drawFace(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    drawCardPaper(cr, g, style.paperOf(suit));
    drawCornerIndices(cr, g, style, suit, rank);
    if (rank >= 11) drawCourt(cr, courtFrame(g, style.index), style, suit, rank);
    else if (style.index == IndexLayout::Jumbo) jumboCentre(cr, g, style, suit, rank);
    else standardCentre(cr, g, style, suit, rank);
}
