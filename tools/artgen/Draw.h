// Draw.h — small cairo helpers shared by every drawing: colours, rounded shapes, gradients.
#pragma once

#include "Color.h"

#include <cairo.h>

#include <initializer_list>
#include <utility>

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

void setColor(cairo_t* cr, const Color& c);
void roundedRect(cairo_t* cr, const Rect& r, double radius);
void fillColor(cairo_t* cr, const Color& c);          // fills and keeps nothing
void fillPreserveColor(cairo_t* cr, const Color& c);  // fills and keeps the path
void strokeColor(cairo_t* cr, const Color& c, double width);
void strokePreserveColor(cairo_t* cr, const Color& c, double width);

// A gradient set as the current source; stops are (offset, colour).
using Stops = std::initializer_list<std::pair<double, Color>>;
void setLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops);
void setRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Stops stops);

// A star with n points around (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);

// Runs draw() with the current transform rotated by 180 degrees around (cx, cy).
template <class F>
void rotated180(cairo_t* cr, double cx, double cy, F&& draw) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 3.14159265358979323846);
    cairo_translate(cr, -cx, -cy);
    draw();
    cairo_restore(cr);
}

// Runs draw() between cairo_save and cairo_restore.
template <class F>
void saved(cairo_t* cr, F&& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

// Runs draw() clipped to the current path, then leaves that path in place for further use.
template <class F>
void withinPath(cairo_t* cr, F&& draw) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}
