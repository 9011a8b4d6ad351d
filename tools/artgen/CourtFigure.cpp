// The three court figures, built as paths in a 100 x 100 half-frame (y = 100 is the card's
// centre line) and handed part by part to the painter, back to front.
#include "CourtPainter.h"
#include "Suits.h"

#include <cmath>

namespace {

// Builds a unit circle under a temporary translate and scale. The path is not part of what
// cairo_save and cairo_restore cover, so it survives the restore, while a later stroke keeps an
// even width because the scale is gone again. The new sub-path stops cairo from joining the
// previous shape to the arc's start with a line. Both radii must be non-zero, or the scale puts
// the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

// The move starts a fresh sub-path, so several calls can be collected and stroked by a single
// paint().
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Bundles what a drawing step needs. It stores the painter by reference and the raw cairo pointer,
// so it must not outlive the drawFigureHalf call that creates it. The methods build a path and
// hand it to paint(), which uses it up; a path left unpainted would leak into the next part.
struct Figure {
    cairo_t* cr;
    const CourtPainter& p;
    Suit suit;

    void paint(Part part) const { p.paint(cr, part); }

    // Everything drawn inside is scaled up around the neck: the head carries the character.
    template <class F>
    void head(F&& draw) const {
        // Sends (50, 57) to (50, 61) and enlarges by 1.22, so y becomes 61 + 1.22 * (y - 57). The
        // neck rectangle from 46 to 58 thus lands at about 47.6 to 62.2, and its foot overlaps the
        // robe, whose top edge is at 60.
        saved(cr, [&] {
            cairo_translate(cr, 50, 61);
            cairo_scale(cr, 1.22, 1.22);
            cairo_translate(cr, -50, -57);
            draw();
        });
    }

    // The outline mirrors around x = 50 and closes along y = 100, the edge where the rotated
    // second half meets this one.
    void robe() const {
        cairo_move_to(cr, 7, 100);
        cairo_line_to(cr, 8, 84);
        cairo_curve_to(cr, 9, 72, 16, 65, 30, 62);
        cairo_curve_to(cr, 38, 60.5, 44, 60, 50, 60);
        cairo_curve_to(cr, 56, 60, 62, 60.5, 70, 62);
        cairo_curve_to(cr, 84, 65, 91, 72, 92, 84);
        cairo_line_to(cr, 93, 100);
        cairo_close_path(cr);
        paint(Part::Robe);
        // Folds of the cloth.
        cairo_move_to(cr, 22, 100);
        // Two open curves in one path: the second move_to keeps them apart, so they are stroked
        // together without a connecting line.
        cairo_curve_to(cr, 22, 86, 24, 76, 28, 68);
        cairo_move_to(cr, 78, 100);
        cairo_curve_to(cr, 78, 86, 76, 76, 72, 68);
        paint(Part::Line);
    }

    void panel() const {
        cairo_move_to(cr, 41, 61);
        cairo_line_to(cr, 59, 61);
        cairo_line_to(cr, 64, 100);
        cairo_line_to(cr, 36, 100);
        cairo_close_path(cr);
        paint(Part::Panel);
        // The fill above consumed the outline, so the two slanted sides are laid down again as
        // strokes. The top and bottom edges get no gold line.
        line(cr, 41, 61, 36, 100);
        line(cr, 59, 61, 64, 100);
        paint(Part::GoldLine);
        // Gives four studs at y = 68, 78, 88 and 98. The last one ends at 99.8, just inside the
        // half-frame, so the clip at the centre line does not cut it.
        for (double y = 68; y < 100; y += 10) circle(cr, 50, y, 1.8);
        paint(Part::Gold);
    }

    void symbol(double cx, double cy, double h) const {
        suitPath(cr, suit, cx, cy, h);
        paint(Part::Symbol);
    }

    void neck() const {
        cairo_rectangle(cr, 45.5, 46, 9, 12);
        paint(Part::Skin);
    }

    void ruff() const {
        // Centres run from x = 38 to 62 in steps of 4. With a radius of 3.1 neighbours overlap,
        // which makes a closed row of lobes centred on the neck.
        for (int i = 0; i < 7; ++i) circle(cr, 38 + i * 4, 61.5, 3.1);
        paint(Part::Collar);
    }

    void face(double cy, double rx, double ry) const {
        ellipse(cr, 50, cy, rx, ry);
        paint(Part::Skin);
    }

    // All offsets hang on y, the height of the eye centres, so brows, lashes and nose move along
    // with it. The eyes are painted first as their own part; the rest is collected into one path
    // of detail lines. Left and right x values add up to 100, apart from the nose, which is drawn
    // from one side.
    void eyes(double y, bool lashes) const {
        ellipse(cr, 45.6, y, 1.5, 1.1);
        ellipse(cr, 54.4, y, 1.5, 1.1);
        paint(Part::Eye);
        cairo_move_to(cr, 42.8, y - 3.6);
        cairo_curve_to(cr, 44.5, y - 4.8, 46.5, y - 4.8, 48, y - 3.8);
        cairo_move_to(cr, 57.2, y - 3.6);
        cairo_curve_to(cr, 55.5, y - 4.8, 53.5, y - 4.8, 52, y - 3.8);
        if (lashes) {
            line(cr, 43.6, y - 0.6, 42.6, y - 1.6);
            line(cr, 56.4, y - 0.6, 57.4, y - 1.6);
        }
        cairo_move_to(cr, 50.2, y + 0.5);
        cairo_curve_to(cr, 49.2, y + 3, 48.8, y + 4.5, 49.2, y + 5.5);
        cairo_line_to(cr, 51.2, y + 5.6);
        paint(Part::Line);
    }

    void hand(double x, double y) const {
        circle(cr, x, y, 4.6);
        paint(Part::Skin);
    }
};

// King: crown, beard, sword held on the right; suit symbol at the top left.
void kingHead(const Figure& f) {
    cairo_t* cr = f.cr;
    // Meant to run inside head(), after the back hair. The order is back to front: the beard
    // covers the chin, the lips go over the beard, and the crown hides the top of the forehead.
    f.face(37, 10.5, 12.5);
    f.eyes(35.5, false);
    // Beard and moustache.
    cairo_move_to(cr, 39.6, 39);
    // Runs down around the chin to y = 60 and returns along a higher curve that reaches 48.5 in
    // the middle, leaving the upper face free. The moustache is a second sub-path filled by the
    // same paint.
    cairo_curve_to(cr, 39.5, 52, 45, 60, 50, 60);
    cairo_curve_to(cr, 55, 60, 60.5, 52, 60.4, 39);
    cairo_curve_to(cr, 58, 46, 55, 48.5, 50, 48.5);
    cairo_curve_to(cr, 45, 48.5, 42, 46, 39.6, 39);
    cairo_close_path(cr);
    cairo_move_to(cr, 50, 43.4);
    cairo_curve_to(cr, 47, 42, 43.5, 43, 42.5, 46.5);
    cairo_curve_to(cr, 45, 45, 48, 45.5, 50, 45);
    cairo_curve_to(cr, 52, 45.5, 55, 45, 57.5, 46.5);
    cairo_curve_to(cr, 56.5, 43, 53, 42, 50, 43.4);
    cairo_close_path(cr);
    f.paint(Part::Hair);
    // Spans y = 46.5 to 48.3, which fits the gap between the moustache, ending at 45 in the
    // middle, and the beard's inner edge at 48.5.
    ellipse(cr, 50, 47.4, 2.4, 0.9);
    f.paint(Part::Lips);
    // Crown: five points with balls over a jewelled band.
    cairo_move_to(cr, 37.5, 25.5);
    cairo_line_to(cr, 37, 9);
    cairo_line_to(cr, 43.5, 16);
    cairo_line_to(cr, 50, 5.5);
    cairo_line_to(cr, 56.5, 16);
    cairo_line_to(cr, 63, 9);
    cairo_line_to(cr, 62.5, 25.5);
    cairo_close_path(cr);
    f.paint(Part::Gold);
    // A separate gold pass after the crown, so the balls are painted on top of the points instead
    // of becoming part of the same path.
    circle(cr, 37, 8, 2.1);
    circle(cr, 50, 4.6, 2.3);
    circle(cr, 63, 8, 2.1);
    f.paint(Part::Gold);
    // As wide as the crown's base, 37.5 to 62.5, and painted over its lower part. The pearls and
    // the central stone must follow, since they sit on this band.
    cairo_rectangle(cr, 37.5, 20.5, 25, 5);
    f.paint(Part::Trim);
    circle(cr, 44, 23, 1.5);
    circle(cr, 56, 23, 1.5);
    f.paint(Part::Pearl);
    ellipse(cr, 50, 23, 2.0, 2.2);
    f.paint(Part::Accent);
}

// Painting order stands in for depth: symbol, robe and panel at the back, then sword, sleeve, hilt
// and hand, and the head last. The head is split into two passes so that the ruff can go between
// them.
void king(const Figure& f) {
    cairo_t* cr = f.cr;
    f.symbol(13, 14, 16);
    f.robe();
    f.panel();
    // Sword: the blade rises behind the shoulder, the hilt sits in the right hand.
    cairo_move_to(cr, 77, 80);
    // The blade stops at y = 80, and the gold bar from 78 to 81.2 covers that cut end. The hand is
    // centred on x = 79, the blade's own axis.
    cairo_line_to(cr, 77, 12);
    cairo_line_to(cr, 79, 5);
    cairo_line_to(cr, 81, 12);
    cairo_line_to(cr, 81, 80);
    cairo_close_path(cr);
    f.paint(Part::Steel);
    line(cr, 79, 12, 79, 78);
    f.paint(Part::Line);
    cairo_move_to(cr, 68, 62);
    cairo_curve_to(cr, 80, 65, 87, 74, 84, 89);
    cairo_line_to(cr, 74, 89);
    cairo_curve_to(cr, 75, 79, 71, 71, 64, 67);
    cairo_close_path(cr);
    f.paint(Part::Sleeve);
    cairo_rectangle(cr, 71.5, 78, 15, 3.2);
    f.paint(Part::Gold);
    f.hand(79, 87);
    f.head([&] {
        // First head pass: what lies behind the ruff and face. The cap spans y = 9 to 25, so it
        // shows in the crown's notches, which dip to 16.
        f.neck();
        ellipse(cr, 50, 35, 13.5, 14.5);
        f.paint(Part::Hair);
        ellipse(cr, 50, 17, 12, 8);
        f.paint(Part::Cap);
    });
    f.ruff();
    // Second pass, over the ruff. The beard's tip at y = 60 scales to about 64.7 and so hangs in
    // front of the ruff, which reaches down to 64.6.
    f.head([&] { kingHead(f); });
}

// Queen: long hair, tiara, necklace, a flower in the left hand; symbol at the top right.
void queenHead(const Figure& f) {
    cairo_t* cr = f.cr;
    // Back to front again: the blush needs the skin beneath it, the fringe covers the top of the
    // face, and the tiara's base lies over the fringe.
    f.face(37.5, 9.8, 12);
    f.eyes(36.5, true);
    ellipse(cr, 43.5, 42, 2.4, 1.6);
    ellipse(cr, 56.5, 42, 2.4, 1.6);
    f.paint(Part::Blush);
    ellipse(cr, 50, 45.6, 2.6, 1.2);
    f.paint(Part::Lips);
    // Fringe over the forehead.
    cairo_move_to(cr, 40, 35);
    // The outer curve follows the top of the head and the return curve the hairline, so a band of
    // hair is filled and the eyes stay free.
    cairo_curve_to(cr, 39.5, 26, 45, 23.5, 50, 24.5);
    cairo_curve_to(cr, 55, 23.5, 60.5, 26, 60, 35);
    cairo_curve_to(cr, 57, 29.5, 53, 28, 50, 28.8);
    cairo_curve_to(cr, 47, 28, 43, 29.5, 40, 35);
    cairo_close_path(cr);
    f.paint(Part::Hair);
    // Tiara with three pearl-tipped points.
    cairo_move_to(cr, 41, 24);
    cairo_line_to(cr, 43, 15.5);
    cairo_line_to(cr, 46.5, 21.5);
    cairo_line_to(cr, 50, 11.5);
    cairo_line_to(cr, 53.5, 21.5);
    cairo_line_to(cr, 57, 15.5);
    cairo_line_to(cr, 59, 24);
    cairo_curve_to(cr, 53, 22, 47, 22, 41, 24);
    cairo_close_path(cr);
    f.paint(Part::Gold);
    circle(cr, 43, 14.6, 1.5);
    circle(cr, 57, 14.6, 1.5);
    circle(cr, 50, 10.3, 1.9);
    f.paint(Part::Pearl);
    ellipse(cr, 50, 20.5, 1.5, 1.8);
    f.paint(Part::Accent);
}

// The stem runs from inside the hand to the blossom, and the leaf meets it near its middle, about
// (27.5, 77). queen() draws the sleeve and hand afterwards, which makes the stem look held.
void flower(const Figure& f) {
    cairo_t* cr = f.cr;
    cairo_move_to(cr, 31, 88);
    cairo_curve_to(cr, 29, 80, 26, 74, 24, 66);
    f.paint(Part::Line);
    cairo_move_to(cr, 27.5, 78);
    cairo_curve_to(cr, 21, 78, 18, 74, 17, 71);
    cairo_curve_to(cr, 22, 71, 26, 73, 27.5, 78);
    cairo_close_path(cr);
    f.paint(Part::Leaf);
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart. The first angle is -90 degrees, and as y grows downwards
        // that petal is at the top, (24, 60.4). Petals stop 0.5 short of the centre, a gap the
        // gold disc of radius 1.8 closes.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        circle(cr, 24 + 3.6 * std::cos(a), 64 + 3.6 * std::sin(a), 3.1);
    }
    f.paint(Part::Accent);
    circle(cr, 24, 64, 1.8);
    f.paint(Part::Gold);
}

// The same two head passes as the king, with the necklace between them: it lies over the neck and
// long hair, but under the face.
void queen(const Figure& f) {
    cairo_t* cr = f.cr;
    f.symbol(87, 14, 16);
    f.robe();
    f.panel();
    // A skin-coloured triangle over robe and panel forms the neckline, so it has to come after
    // both.
    cairo_move_to(cr, 40, 61);
    cairo_line_to(cr, 60, 61);
    cairo_line_to(cr, 50, 73);
    cairo_close_path(cr);
    f.paint(Part::Skin);
    f.head([&] {
        // Long hair falling on the shoulders, behind the face.
        cairo_move_to(cr, 37.5, 32);
        cairo_curve_to(cr, 34, 44, 33, 56, 36, 62);
        cairo_curve_to(cr, 40, 61, 42, 58, 42, 52);
        cairo_line_to(cr, 58, 52);
        cairo_curve_to(cr, 58, 58, 60, 61, 64, 62);
        cairo_curve_to(cr, 67, 56, 66, 44, 62.5, 32);
        cairo_curve_to(cr, 60, 21, 40, 21, 37.5, 32);
        cairo_close_path(cr);
        f.paint(Part::Hair);
        f.neck();
    });
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // Nine pearls on a sagging sine arc: the ends are at (42, 62.5) and (58, 62.5), and the
        // middle one, t = 0.5, is at (50, 68.5).
        circle(cr, 42 + 16 * t, 62.5 + 6 * std::sin(t * M_PI), 1.3);
    }
    f.paint(Part::Pearl);
    f.head([&] { queenHead(f); });
    flower(f);
    cairo_move_to(cr, 31, 63);
    cairo_curve_to(cr, 21, 68, 20, 80, 27, 90);
    cairo_line_to(cr, 36, 86);
    cairo_curve_to(cr, 31, 78, 33, 70, 39, 65);
    cairo_close_path(cr);
    f.paint(Part::Sleeve);
    // Comes after flower() because it has to hide the stem's lower end at (31, 88), 2 units from
    // the hand's centre.
    f.hand(31, 86);
}

// Jack: feathered cap, curls, a halberd on the left; symbol at the top right.
void jackHead(const Figure& f) {
    cairo_t* cr = f.cr;
    f.face(39, 10, 11.8);
    f.eyes(38.2, false);
    ellipse(cr, 50, 46.3, 2.3, 0.9);
    f.paint(Part::Lips);
    // Feather sweeping back over the cap.
    cairo_move_to(cr, 44, 22);
    // The feather and its quill are drawn before the cap, so the cap covers their root near (42,
    // 22) and they seem tucked in.
    cairo_curve_to(cr, 38, 10, 31, 4, 24, 3);
    cairo_curve_to(cr, 30, 8, 35, 15, 40, 24);
    cairo_close_path(cr);
    f.paint(Part::Accent);
    cairo_move_to(cr, 43, 22);
    cairo_curve_to(cr, 37, 12, 31, 6, 25, 3.5);
    f.paint(Part::Line);
    // Cap with a gold band.
    cairo_move_to(cr, 35, 27);
    cairo_curve_to(cr, 34, 14, 62, 11, 66, 25);
    cairo_curve_to(cr, 56, 28, 45, 29, 35, 27);
    cairo_close_path(cr);
    f.paint(Part::Cap);
    // Follows the cap's lower edge slightly inside it and is stroked, not filled.
    cairo_move_to(cr, 35.5, 26);
    cairo_curve_to(cr, 45, 28.5, 56, 27.5, 65.5, 24.5);
    f.paint(Part::GoldLine);
    circle(cr, 58, 22, 1.8);
    f.paint(Part::Pearl);
}

void jack(const Figure& f) {
    cairo_t* cr = f.cr;
    f.symbol(87, 14, 16);
    f.robe();
    f.panel();
    // Halberd: staff, spear point and axe blade.
    cairo_rectangle(cr, 14, 10, 3.4, 90);
    f.paint(Part::Wood);
    // Spear point and axe blade are two closed sub-paths sharing one steel paint. The point is
    // centred on x = 15.7, the middle of the staff.
    cairo_move_to(cr, 14, 10);
    cairo_line_to(cr, 15.7, 0);
    cairo_line_to(cr, 17.4, 10);
    cairo_close_path(cr);
    cairo_move_to(cr, 14, 12);
    cairo_curve_to(cr, 6, 12, 4, 19, 5, 27);
    cairo_curve_to(cr, 8, 23.5, 11, 22.5, 14, 22.5);
    cairo_close_path(cr);
    f.paint(Part::Steel);
    cairo_move_to(cr, 31, 63);
    cairo_curve_to(cr, 21, 66, 15, 75, 16, 87);
    cairo_line_to(cr, 25, 89);
    cairo_curve_to(cr, 25, 79, 30, 72, 37, 66);
    cairo_close_path(cr);
    f.paint(Part::Sleeve);
    // Painted after staff and sleeve. The hand covers x = 12.4 to 21.6, wider than the staff's 14
    // to 17.4, so it appears to grip it.
    f.hand(17, 83);
    f.head([&] {
        f.neck();
        // The head shape and a curl on either side go into one path and are painted as one mass of
        // hair. The collar follows before the face, as with the king's ruff.
        ellipse(cr, 50, 35.5, 12.3, 12.8);
        circle(cr, 39, 44, 3.8);
        circle(cr, 61, 44, 3.8);
        f.paint(Part::Hair);
    });
    cairo_move_to(cr, 36, 60);
    cairo_line_to(cr, 64, 60);
    cairo_line_to(cr, 60, 69);
    cairo_line_to(cr, 50, 64);
    cairo_line_to(cr, 40, 69);
    cairo_close_path(cr);
    f.paint(Part::Collar);
    f.head([&] { jackHead(f); });
}

}  // namespace

// Draws in the 100 x 100 units only; the caller sets the transform and the clip. A rank other than
// 11 or 12 gives the king, so nothing here rejects a wrong rank.
void drawFigureHalf(cairo_t* cr, const CourtPainter& painter, int rank, Suit suit) {
    const Figure f{cr, painter, suit};
    switch (rank) {
    case 11: jack(f); break;
    case 12: queen(f); break;
    default: king(f); break;
    }
}
