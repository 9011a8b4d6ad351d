/*
 * Wraps cairo's source, fill, stroke and path calls. Colour and gradient setters replace the
 * context's current source, and the fill and stroke helpers set a colour themselves, so a gradient
 * has to be used with a plain cairo fill or stroke.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, const Rect& r, double radius) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 10 x 4
    // box asked for 6 gets 2.
    const double rad = std::min(radius, std::min(r.w, r.h) / 2);
    const double pi = M_PI;
    cairo_new_sub_path(cr);
    // One arc per corner, clockwise from the top right; cairo adds the straight edges between
    // them.
    cairo_arc(cr, r.right() - rad, r.y + rad, rad, -pi / 2, 0);
    cairo_arc(cr, r.right() - rad, r.bottom() - rad, rad, 0, pi / 2);
    cairo_arc(cr, r.x + rad, r.bottom() - rad, rad, pi / 2, pi);
    cairo_arc(cr, r.x + rad, r.y + rad, rad, pi, 1.5 * pi);
    cairo_close_path(cr);
}

void fillColor(cairo_t* cr, const Color& c) {
    setColor(cr, c);
    cairo_fill(cr);
}

void fillPreserveColor(cairo_t* cr, const Color& c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

void strokeColor(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokePreserveColor(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

static void applyGradient(cairo_t* cr, cairo_pattern_t* p, Stops stops) {
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so dropping the creator's
    // reference here avoids a leak.
    cairo_pattern_destroy(p);
}

void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops) {
    applyGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Stops stops) {
    applyGradient(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate at steps of pi / points, 36 degrees for five points.
        // The -90 degrees puts the first tip at the top when rotation is 0.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}
