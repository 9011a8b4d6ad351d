// BackPatterns.h — the patterns filling a card back's panel, one per back number.
#pragma once

#include "Draw.h"

#include <cairo.h>

// Fills `area` (already clipped) with the pattern of back 1..18.
void drawBackPattern(cairo_t* cr, int number, const Rect& area);

// The patterns, split by kind; each fills the whole clipped area.
void latticeBack(cairo_t* cr, const Rect& a, const Color& base, double step, bool medallion);
void wavesBack(cairo_t* cr, const Rect& a);
void ginghamBack(cairo_t* cr, const Rect& a);
void stripesBack(cairo_t* cr, const Rect& a);
void dotsBack(cairo_t* cr, const Rect& a);
void honeycombBack(cairo_t* cr, const Rect& a);
void scalesBack(cairo_t* cr, const Rect& a);
void tartanBack(cairo_t* cr, const Rect& a);
void chevronBack(cairo_t* cr, const Rect& a);
void mosaicBack(cairo_t* cr, const Rect& a);
void rosettesBack(cairo_t* cr, const Rect& a);
void knotsBack(cairo_t* cr, const Rect& a);
void sunsetBack(cairo_t* cr, const Rect& a);
void guillocheBack(cairo_t* cr, const Rect& a);
void starsBack(cairo_t* cr, const Rect& a);
void sunburstBack(cairo_t* cr, const Rect& a);
void quatrefoilBack(cairo_t* cr, const Rect& a);

// A framed oval in the middle of a back carrying a suit-like emblem.
void backMedallion(cairo_t* cr, const Rect& a, const Color& fill, const Color& ink);
