// FacePreview.h — the customization dialog's picture of a face set: a fan of four cards.
#pragma once

#include "Canvas.h"

// The ten of clubs, jack of diamonds, queen of spades and king of hearts of face set 1..6,
// fanned from a common point, each with a soft shadow.
void drawFacePreview(Canvas& canvas, int set);
