// Backgrounds.h — the twelve table backgrounds: felts, woods, stone, leather and linen.
//
// All are kept mid-to-dark and low in contrast so white cards always stand out, with a
// gentle vignette that frames the table; background 6 is the classic green felt.
#pragma once

#include "Canvas.h"

inline constexpr int kBackgroundCount = 12;

void drawBackground(Canvas& canvas, int number);  // number 1..12
