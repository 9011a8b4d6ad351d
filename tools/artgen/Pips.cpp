/*
 * Places suit symbols by looking up a rank's layout as columns and relative rows, then scaling
 * those to the given field. Each symbol is drawn upright with its gradient, and turned as a whole
 * when it belongs to the lower half.
 */
#include "Pips.h"

#include <vector>

namespace {

// Column -1, 0 or 1 and row from 0 (top) to 1 (bottom) of each pip.
struct PipPlace {
    int column;
    double row;
};

std::vector<PipPlace> sides(std::initializer_list<double> rows) {
    std::vector<PipPlace> v;
    for (double r : rows) {
        v.push_back({-1, r});
        v.push_back({1, r});
    }
    return v;
}

// Ranks outside two to ten give an empty list, so drawPips draws nothing for an ace or a court
// card.
std::vector<PipPlace> arrangement(int rank) {
    const double third = 1.0 / 3, sixth = 1.0 / 6;
    std::vector<PipPlace> v;
    switch (rank) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: return sides({0, 1});
    case 5:
        v = sides({0, 1});
        v.push_back({0, 0.5});
        return v;
    case 6: return sides({0, 0.5, 1});
    case 7:
        v = sides({0, 0.5, 1});
        v.push_back({0, 0.25});
        return v;
    case 8:
        v = sides({0, 0.5, 1});
        v.push_back({0, 0.25});
        v.push_back({0, 0.75});
        return v;
    case 9:
        v = sides({0, third, 2 * third, 1});
        v.push_back({0, 0.5});
        return v;
    case 10:
        v = sides({0, third, 2 * third, 1});
        // A sixth is halfway between the first two side rows at 0 and 1/3; the other middle pip
        // mirrors it from below.
        v.push_back({0, sixth});
        v.push_back({0, 1 - sixth});
        return v;
    default: return v;
    }
}

}  // namespace

void drawPip(cairo_t* cr, const Color& color, Suit suit, double cx, double cy, double height, bool upsideDown) {
    // The gradient is set inside the callback, so on a turned pip the sheen turns with the shape.
    auto paint = [&] {
        suitPath(cr, suit, cx, cy, height);
        setLinearGradient(cr, cx, cy - height / 2, cx, cy + height / 2,
                          {{0, color.lighter(0.10)}, {0.55, color}, {1, color.darker(0.08)}});
        cairo_fill(cr);
    };
    if (upsideDown) rotated180(cr, cx, cy, paint);
    else paint();
}

void drawPips(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, const Rect& field, double pipHeight) {
    for (const PipPlace& p : arrangement(rank)) {
        const double x = field.cx() + p.column * field.w / 2;
        const double y = field.y + p.row * field.h;
        // A pip exactly in the middle, such as the centre of a five, stays upright.
        drawPip(cr, style.colorOf(suit), suit, x, y, pipHeight, p.row > 0.5);
    }
}

void drawAce(cairo_t* cr, const FaceStyle& style, Suit suit, double cx, double cy, double height) {
    const Color color = style.colorOf(suit);
    drawPip(cr, color, suit, cx, cy, height, false);
    // A fine inner contour gives the big symbol the engraved look of a printed ace.
    saved(cr, [&] {
        suitPath(cr, suit, cx, cy, height);
        cairo_clip(cr);
        suitPath(cr, suit, cx, cy, height);
        strokeColor(cr, colors::white.withAlpha(0.75), height * 0.09);
        suitPath(cr, suit, cx, cy, height);
        strokeColor(cr, color, height * 0.06);
    });
}
