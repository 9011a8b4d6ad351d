// CardFace.h — one complete card face: paper, corner indices and pips, ace or court figure.
#pragma once

#include "CardGeometry.h"
#include "FaceStyle.h"

void drawFace(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank);

// Where the court figure's frame lies on a card of this layout.
Rect courtFrame(const CardGeometry& g, IndexLayout layout);
