// Backs.h — the eighteen card backs: white margin, patterned panel, fine inner border.
#pragma once

#include "CardGeometry.h"

inline constexpr int kBackCount = 18;

void drawBack(cairo_t* cr, const CardGeometry& g, int number);  // number 1..18
