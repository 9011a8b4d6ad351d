// CornerIndex.h — the rank and suit printed in a card's corners.
#pragma once

#include "CardGeometry.h"
#include "FaceStyle.h"

#include <string>

std::string rankText(int rank);

// Standard: rank above suit at the top left, repeated upside down at the bottom right.
// Jumbo: a huge rank at the top left and a huge suit at the top right, nothing below.
void drawCornerIndices(cairo_t* cr, const CardGeometry& g, const FaceStyle& style, Suit suit, int rank);

// Right edge of the standard index column: pips and court pictures keep clear of it.
double indexColumnRight();

// Height of the band at the top that the jumbo index occupies.
double jumboIndexBand();
