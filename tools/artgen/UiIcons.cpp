/*
 * Draws the interface icons as plain cairo paths with coordinates fixed for a 96-unit square, and
 * lists them by name in iconDrawings. Most drawings call pen to set colour, line width and round
 * ends, build one or more paths, and then stroke or fill them. Cairo reads the pen when the path
 * is painted, not when it is built, so the last setting before a stroke is the one that counts.
 * Each function changes the context's state without restoring it and so expects a fresh context.
 */
#include "UiIcons.h"

#include "Draw.h"

#include <cmath>

namespace {

constexpr double kStroke = 7;

// Sets the whole line style at once, so a drawing can call it again midway just to change the
// width. It leaves the current path alone.
void pen(cairo_t* cr, double width = kStroke) {
    setColor(cr, colors::white);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void hint(cairo_t* cr) {
    pen(cr);
    cairo_move_to(cr, 38, 62);
    cairo_curve_to(cr, 38, 54, 26, 48, 26, 36);
    // Cairo joins the current point to the start of the arc with a straight line. The curve ended
    // at (26, 36), exactly where this half circle of radius 22 starts, so no extra segment
    // appears; the arc ends at (70, 36), where the next curve takes over.
    cairo_arc(cr, 48, 36, 22, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 70, 48, 58, 54, 58, 62);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 39, 72);
    cairo_line_to(cr, 57, 72);
    cairo_move_to(cr, 42, 82);
    cairo_line_to(cr, 54, 82);
    cairo_stroke(cr);
    pen(cr, 4);
    cairo_arc(cr, 48, 36, 12, M_PI * 1.1, M_PI * 1.45);
    cairo_stroke(cr);
    // Angles are in degrees with y pointing down, so negative ones lie above the centre. Each ray
    // runs from radius 30 to 38, clear of the outline at radius 22 and its stroke.
    for (double a : {-150.0, -120.0, -90.0, -60.0, -30.0}) {
        const double r = a * M_PI / 180;
        cairo_move_to(cr, 48 + 30 * std::cos(r), 36 + 30 * std::sin(r));
        cairo_line_to(cr, 48 + 38 * std::cos(r), 36 + 38 * std::sin(r));
    }
    // The rays are still only a path at this point, so this width applies to all five of them.
    pen(cr, 5);
    cairo_stroke(cr);
}

void undo(cairo_t* cr) {
    pen(cr, 8);
    cairo_move_to(cr, 30, 38);
    cairo_line_to(cr, 56, 38);
    // The half circle runs from (56, 38) to (56, 74), which meets the two straight lines without a
    // kink.
    cairo_arc(cr, 56, 56, 18, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 38, 74);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 38);
    cairo_line_to(cr, 34, 24);
    cairo_line_to(cr, 34, 52);
    cairo_close_path(cr);
    // The path is kept so that the stroke can go round the same triangle and give the arrowhead
    // rounded corners.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void settings(cairo_t* cr) {
    setColor(cr, colors::white);
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // Four points per tooth make 32 steps of 11.25 degrees: two at radius 40 for the tip, then two
    // at 30 for the gap. The half-step shift puts the first two points at -5.6 and +5.6 degrees,
    // so a tooth is centred on angle 0.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i - 0.5) * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 < 2) ? 40 : 30;
        cairo_line_to(cr, 48 + r * std::cos(a), 48 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 48, 48, 13, 2 * M_PI, 0);
    cairo_close_path(cr);
    // Under the even-odd rule the inner circle, lying inside the gear outline, becomes a hole
    // instead of being filled over.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

void scores(cairo_t* cr) {
    setColor(cr, colors::white);
    cairo_move_to(cr, 26, 14);
    cairo_line_to(cr, 70, 14);
    cairo_curve_to(cr, 70, 44, 62, 56, 48, 58);
    cairo_curve_to(cr, 34, 56, 26, 44, 26, 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    pen(cr, 6);
    cairo_move_to(cr, 27, 22);
    cairo_curve_to(cr, 10, 22, 12, 44, 31, 44);
    cairo_move_to(cr, 69, 22);
    cairo_curve_to(cr, 86, 22, 84, 44, 65, 44);
    cairo_stroke(cr);
    // The stem starts at 56, a little above the cup's lowest point at 58, so that no gap shows
    // between them; it ends at 70, where the base begins.
    cairo_rectangle(cr, 43, 56, 10, 14);
    roundedRect(cr, {28, 70, 40, 12}, 3);
    cairo_fill(cr);
}

void newGame(cairo_t* cr) {
    pen(cr, 6);
    saved(cr, [&] {
        cairo_translate(cr, 40, 50);
        cairo_rotate(cr, -0.28);
        roundedRect(cr, {-20, -30, 40, 58}, 6);
        cairo_stroke(cr);
    });
    roundedRect(cr, {40, 20, 40, 58}, 6);
    setColor(cr, colors::transparent);
    // The front card's area is erased first, so the tilted card behind does not show through the
    // transparent icon. The path is kept for the outline, and the operator must be back to OVER
    // before that stroke, or it would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    pen(cr, 6);
    cairo_stroke(cr);
    // The plus sign is centred on (60, 49), the middle of the front card.
    cairo_move_to(cr, 60, 37);
    cairo_line_to(cr, 60, 61);
    cairo_move_to(cr, 48, 49);
    cairo_line_to(cr, 72, 49);
    cairo_stroke(cr);
}

void autoComplete(cairo_t* cr) {
    pen(cr, 9);
    cairo_move_to(cr, 18, 80);
    cairo_line_to(cr, 56, 42);
    cairo_stroke(cr);
    starPath(cr, 66, 31, 17, 7, 4, 0);
    cairo_fill(cr);
    starPath(cr, 34, 22, 8, 3, 4, 0);
    starPath(cr, 82, 62, 7, 2.6, 4, 0);
    cairo_fill(cr);
}

void closeIcon(cairo_t* cr) {
    pen(cr, 9);
    cairo_move_to(cr, 26, 26);
    cairo_line_to(cr, 70, 70);
    cairo_move_to(cr, 70, 26);
    cairo_line_to(cr, 26, 70);
    cairo_stroke(cr);
}

void share(cairo_t* cr) {
    pen(cr, 6);
    cairo_move_to(cr, 66, 24);
    cairo_line_to(cr, 28, 48);
    cairo_line_to(cr, 66, 72);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{68.0, 22.0}, {26.0, 48.0}, {68.0, 74.0}}) {
        // Without a new sub-path, cairo would draw a line from the end of one circle to the start
        // of the next, and the fill would take in the area between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

void info(cairo_t* cr) {
    pen(cr, 6);
    cairo_arc(cr, 48, 48, 36, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, 48, 30, 5.5, 0, 2 * M_PI);
    cairo_fill(cr);
    pen(cr, 9);
    cairo_move_to(cr, 48, 45);
    cairo_line_to(cr, 48, 68);
    cairo_stroke(cr);
}

// A five-pointed star with softened tips, so it reads as "rate" and not as the sparkle of auto-complete.
void rate(cairo_t* cr) {
    pen(cr, 6);
    starPath(cr, 48, 51, 40, 17, 5);
    // Filling alone would leave sharp points; the 6-unit stroke with round joins over the same
    // path softens them.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to it stay
// valid. Each name becomes the file name of its picture, so renaming an entry renames the asset.
const std::vector<IconDrawing>& iconDrawings() {
    static const std::vector<IconDrawing> all = {
        {"iconHint", hint},       {"iconUndo", undo},       {"iconSettings", settings},
        {"iconScores", scores},   {"iconNewGame", newGame}, {"iconAutoComplete", autoComplete},
        {"iconClose", closeIcon}, {"iconShare", share},     {"iconInfo", info},
        {"iconRate", rate},
    };
    return all;
}
