// Pips.h — the suit symbols in the middle of the ace to ten, in the traditional arrangements.
#pragma once

#include "CardGeometry.h"
#include "FaceStyle.h"

// Draws the pips of an ace to ten inside `field` (the rectangle spanned by the pip centres).
// Pips in the lower half are upside down, as on printed cards.
void drawPips(cairo_t* cr, const FaceStyle& style, Suit suit, int rank, const Rect& field, double pipHeight);

// One pip, optionally upside down, with a light sheen so it does not look flat-printed.
void drawPip(cairo_t* cr, const Color& color, Suit suit, double cx, double cy, double height, bool upsideDown);

// The large central symbol of an ace.
void drawAce(cairo_t* cr, const FaceStyle& style, Suit suit, double cx, double cy, double height);
