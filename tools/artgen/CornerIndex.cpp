#include "CornerIndex.h"

#include "Text.h"

namespace {

// The tableau fans face-up cards about a quarter of a card height apart and the waste about
// a third of a width apart, so both index parts must sit in the top quarter and left third.
constexpr double kColumnX = 23;
constexpr double kRankTop = 9;
constexpr double kRankHeight = 36;
constexpr double kRankMaxWidth = 38;
constexpr double kSuitGap = 5;
constexpr double kSuitHeight = 24;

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
    fillRank(cr, style, suit, rank, {kColumnX, kRankTop, kRankHeight, kRankMaxWidth, Align::Center});
    suitPath(cr, suit, kColumnX, kRankTop + kRankHeight + kSuitGap + kSuitHeight / 2, kSuitHeight);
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

double jumboIndexBand() { return kJumboTop + kJumboRankHeight + 10; }

void drawCornerIndices(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank) {
    if (style.index == IndexLayout::Jumbo) {
        jumboIndex(cr, g, style, suit, rank);
        return;
    }
    standardIndex(cr, style, suit, rank);
    rotated180(cr, g.w / 2, g.h / 2, [&] { standardIndex(cr, style, suit, rank); });
}
