// CardGeometry.h — the card's design space: 200 units wide, height from the pixel size.
//
// Every card picture (faces, backs, pile markers) is drawn in these units and scaled to its
// pixel size, so the HD and SD pictures are the same drawing at two resolutions.
#pragma once

#include "Draw.h"

#include <cairo.h>

struct PixelSize {
    int w = 0, h = 0;
};

struct CardGeometry {
    static constexpr double kWidth = 200.0;
    double w = kWidth;
    double h = kWidth;
    double unitsPerPixel = 1.0;
    double cornerRadius = 15.0;

    static CardGeometry forPixels(PixelSize px);
    Rect bounds() const { return {0, 0, w, h}; }
    // Scales the context from pixels to design units.
    void apply(cairo_t* cr) const;
};

// Adds the card's rounded outline, shrunk by `inset` units, to the current path.
void cardOutline(cairo_t* cr, const CardGeometry& g, double inset = 0);

// Paper with its thin grey edge; the corners outside the outline stay transparent.
void drawCardPaper(cairo_t* cr, const CardGeometry& g, const Color& paper);
