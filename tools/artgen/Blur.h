// Blur.h — soft shadows and glows: a few box-blur passes approximate a gaussian.
#pragma once

#include "Canvas.h"

void blur(Canvas& canvas, int radius, int passes = 3);
