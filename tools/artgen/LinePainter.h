// LinePainter.h — Minimal look: white figure drawn in thin strokes of the suit colour, gold accents only.
#pragma once

#include "CourtPainter.h"

class LinePainter : public CourtPainter {
public:
    using CourtPainter::CourtPainter;
    void frame(cairo_t* cr, const Rect& frame) const override;
    void overlay(cairo_t* cr, const Rect& frame) const override;
    void paint(cairo_t* cr, Part part) const override;
};
