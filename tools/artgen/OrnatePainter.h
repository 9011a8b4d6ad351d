// OrnatePainter.h — Ornate look: shaded jewel colours, metallic gold, brocade patterns and a gilded frame.
#pragma once

#include "CourtPainter.h"

class OrnatePainter : public CourtPainter {
public:
    using CourtPainter::CourtPainter;
    void frame(cairo_t* cr, const Rect& frame) const override;
    void overlay(cairo_t* cr, const Rect& frame) const override;
    void paint(cairo_t* cr, Part part) const override;
};
