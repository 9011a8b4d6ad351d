#include "CardGeometry.h"

CardGeometry CardGeometry::forPixels(PixelSize px) {
    CardGeometry g;
    g.unitsPerPixel = kWidth / px.w;
    g.h = px.h * g.unitsPerPixel;
    return g;
}

void CardGeometry::apply(cairo_t* cr) const { cairo_scale(cr, 1.0 / unitsPerPixel, 1.0 / unitsPerPixel); }

void cardOutline(cairo_t* cr, const CardGeometry& g, double inset) {
    roundedRect(cr, g.bounds().inset(inset), g.cornerRadius - inset);
}

void drawCardPaper(cairo_t* cr, const CardGeometry& g, const Color& paper) {
    // The edge is one pixel wide at either resolution so it reads as a crisp line.
    const double edge = g.unitsPerPixel;
    cardOutline(cr, g, edge / 2);
    setLinearGradient(cr, 0, 0, 0, g.h, {{0, paper}, {1, paper.darker(0.035)}});
    cairo_fill_preserve(cr);
    strokeColor(cr, Color::hex(0x6f6f6f, 0.85), edge);
}
