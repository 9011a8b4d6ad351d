// FlatPainter.h — Modern flat look: no outlines, bold colours, a soft tinted panel and one-tone shading.
#pragma once

#include "CourtPainter.h"

class FlatPainter : public CourtPainter {
public:
    using CourtPainter::CourtPainter;
    void frame(cairo_t* cr, const Rect& frame) const override;
    void overlay(cairo_t* cr, const Rect& frame) const override;
    void paint(cairo_t* cr, Part part) const override;
};
