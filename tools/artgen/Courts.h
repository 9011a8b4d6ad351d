// Courts.h — jacks, queens and kings: a framed, double-headed figure in the set's own look.
#pragma once

#include "Draw.h"
#include "FaceStyle.h"

void drawCourt(cairo_t* cr, const Rect& frame, const FaceStyle& style, Suit suit, int rank);
