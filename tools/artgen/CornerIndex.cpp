#include "CornerIndex.h"

#include "Text.h"

namespace {

// Sized for a 6-inch phone in portrait, where a card is about 8 mm wide: a rank 61 units tall is 2.5 mm
// there. The suit below is as wide as the rank column. The tableau fans face-up cards about a quarter of a
// card height apart, which shows the whole rank; the waste fans about a third of a width, which shows the
// whole column.
constexpr double kColumnLeft = 6;
constexpr double kColumnWidth = 46;
constexpr double kColumnX = kColumnLeft + kColumnWidth / 2;
constexpr double kRankTop = 8;
constexpr double kRankHeight = 61;
constexpr double kSuitGap = 6;

constexpr double kJumboTop = 9;
constexpr double kJumboRankHeight = 54;
constexpr double kJumboSuitHeight = 50;
constexpr double kJumboMargin = 11;

void fillRank(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, TextBox box) {
    box.condense = style.rankCondense;
    textPath(cr, rankText(rank), style.rankFont, box, "K");
    fillColor(cr, style.colorOf(suit));
}

void standardIndex(cairo_t* cr, const FaceStyle& style, Suit suit, int rank) {
    fillRank(cr, style, suit, rank, {kColumnX, kRankTop, kRankHeight, kColumnWidth, Align::Center});
    const double suitHeight = kColumnWidth / suitWidth(suit, 1.0);
    suitPath(cr, suit, kColumnX, kRankTop + kRankHeight + kSuitGap + suitHeight / 2, suitHeight);
    fillColor(cr, style.colorOf(suit));
}

void jumboIndex(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    fillRank(cr, style, suit, rank, {kJumboMargin, kJumboTop, kJumboRankHeight, 100, Align::Left});
    const double sw = suitWidth(suit, kJumboSuitHeight);
    suitPath(cr, suit, g.w - kJumboMargin - sw / 2, kJumboTop + kJumboRankHeight / 2, kJumboSuitHeight);
    fillColor(cr, style.colorOf(suit));
}

}  // namespace

std::string rankText(int rank) {
    switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
    }
}

double indexColumnRight() { return kColumnLeft + kColumnWidth; }

double jumboIndexBand() { return kJumboTop + kJumboRankHeight + 10; }

void drawCornerIndices(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    if (style.index == IndexLayout::Jumbo) {
        jumboIndex(cr, g, style, suit, rank);
        return;
    }
    standardIndex(cr, style, suit, rank);
    rotated180(cr, g.w / 2, g.h / 2, [&] { standardIndex(cr, style, suit, rank); });
}
