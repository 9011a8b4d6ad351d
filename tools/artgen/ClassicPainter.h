// ClassicPainter.h — Classic look: flat traditional colours with a dark ink outline and printed patterns.
#pragma once

#include "CourtPainter.h"

class ClassicPainter : public CourtPainter {
public:
    using CourtPainter::CourtPainter;
    void frame(cairo_t* cr, const Rect& frame) const override;
    void overlay(cairo_t* cr, const Rect& frame) const override;
    void paint(cairo_t* cr, Part part) const override;
};
