/*
 * Describes each suit as curves in a unit box, which Unit scales by the height and moves to the
 * centre as it passes them to cairo. The functions add to the current path and neither clear nor
 * paint it, so callers choose fill, stroke or clip. All sub-paths run clockwise on screen; one
 * wound the other way would cut a hole where it overlaps its neighbour under cairo's default fill
 * rule.
 */
#include "Suits.h"

#include <cmath>

namespace {

// Shapes are designed in a unit box: x in [-0.5, 0.5], y in [-0.5, 0.5], y downward.
struct Unit {
    cairo_t* cr;
    double cx, cy, s;
    void move(double x, double y) const { cairo_move_to(cr, cx + x * s, cy + y * s); }
    void line(double x, double y) const { cairo_line_to(cr, cx + x * s, cy + y * s); }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3) const {
        cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s, cy + y3 * s);
    }
    void circle(double x, double y, double r) const {
        // Without a new sub-path cairo would join the arc to the previous point with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + x * s, cy + y * s, r * s, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
};

void diamond(const Unit& u) {
    u.move(0, -0.5);
    u.curve(0.12, -0.30, 0.25, -0.15, 0.40, 0);
    u.curve(0.25, 0.15, 0.12, 0.30, 0, 0.5);
    u.curve(-0.12, 0.30, -0.25, 0.15, -0.40, 0);
    u.curve(-0.25, -0.15, -0.12, -0.30, 0, -0.5);
    cairo_close_path(u.cr);
}

void heart(const Unit& u) {
    u.move(0, 0.5);
    u.curve(-0.10, 0.36, -0.50, 0.12, -0.50, -0.19);
    u.curve(-0.50, -0.40, -0.36, -0.50, -0.24, -0.50);
    u.curve(-0.10, -0.50, -0.02, -0.41, 0, -0.30);
    u.curve(0.02, -0.41, 0.10, -0.50, 0.24, -0.50);
    u.curve(0.36, -0.50, 0.50, -0.40, 0.50, -0.19);
    u.curve(0.50, 0.12, 0.10, 0.36, 0, 0.5);
    cairo_close_path(u.cr);
}

// The flared foot shared by spades and clubs, wound like cairo's arcs.
void stem(const Unit& u, double top) {
    // The top must lie inside the body so that the two overlap: the spade's notch ends at 0.24 and
    // its stem starts higher, at 0.16.
    u.move(0.035, top);
    u.curve(0.04, 0.32, 0.10, 0.44, 0.22, 0.5);
    u.line(-0.22, 0.5);
    u.curve(-0.10, 0.44, -0.04, 0.32, -0.035, top);
    cairo_close_path(u.cr);
}

void spade(const Unit& u) {
    u.move(0, -0.5);
    u.curve(0.10, -0.34, 0.48, -0.14, 0.48, 0.10);
    u.curve(0.48, 0.28, 0.34, 0.36, 0.22, 0.36);
    u.curve(0.12, 0.36, 0.05, 0.31, 0.02, 0.24);
    u.line(-0.02, 0.24);
    u.curve(-0.05, 0.31, -0.12, 0.36, -0.22, 0.36);
    u.curve(-0.34, 0.36, -0.48, 0.28, -0.48, 0.10);
    u.curve(-0.48, -0.14, -0.10, -0.34, 0, -0.5);
    cairo_close_path(u.cr);
    stem(u, 0.16);
}

void club(const Unit& u) {
    // The lobes reach 0.255 + 0.235 = 0.49 to each side, and the upper one reaches -0.49, just
    // short of the box edge.
    u.circle(0, -0.255, 0.235);
    u.circle(-0.255, 0.10, 0.235);
    u.circle(0.255, 0.10, 0.235);
    // Fills the gap between the three lobes.
    u.move(0, -0.12);
    u.line(0.18, 0.12);
    u.line(0, 0.22);
    u.line(-0.18, 0.12);
    cairo_close_path(u.cr);
    stem(u, 0.12);
}

}  // namespace

// Each factor is twice the largest x used in the shape, such as 2 * 0.49 = 0.98 for the club. A
// change to a shape's outline needs the same change here.
double suitWidth(Suit suit, double height) {
    switch (suit) {
    case Suit::Diamond: return 0.80 * height;
    case Suit::Heart: return 1.00 * height;
    case Suit::Spade: return 0.96 * height;
    case Suit::Club: return 0.98 * height;
    }
    return height;
}

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height) {
    const Unit u{cr, cx, cy, height};
    switch (suit) {
    case Suit::Diamond: diamond(u); break;
    case Suit::Heart: heart(u); break;
    case Suit::Spade: spade(u); break;
    case Suit::Club: club(u); break;
    }
}
