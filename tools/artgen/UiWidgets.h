// UiWidgets.h — the interface's panels, buttons, toggles, switches, bars and markers.
//
// Pictures meant to be stretched keep a constant corner radius, so they can be drawn as
// 9-slice images with these borders (left = right = top = bottom, in pixels):
//   panel            128 x 128, corner radius 28, 8 px soft shadow margin: border 40
//   button, buttonPressed, buttonSecondary   192 x 80, radius 24: border 30
//   toast            128 x 64, full pill: border 32
//   scrollbarTrack, scrollbarHandle          16 x 64, pill: border 8
//   progressBarBack, progressBarFill         64 x 24, pill: border 12
//   switchTrackOn, switchTrackOff            112 x 64 pill (drawn as is, knob 64 x 64 on top)
//   hintGlow         154 x 220, the HD card size: drawn over a card at the card's own size
// The others (toggles, radios, stars, selectionMarker, backdrop) are drawn at a fixed size.
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

struct WidgetDrawing {
    std::string name;
    int width, height;
    void (*draw)(Canvas& canvas);
};

const std::vector<WidgetDrawing>& widgetDrawings();
