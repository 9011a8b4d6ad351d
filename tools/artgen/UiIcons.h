// UiIcons.h — the interface icons, white on transparent so the interface can tint them.
// Each is drawn on a 96 x 96 canvas (touch targets of 48 to 96 px scale it down cleanly).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

inline constexpr int kIconSize = 96;

struct IconDrawing {
    std::string name;
    void (*draw)(cairo_t* cr);  // draws in white on a 96 x 96 canvas
};

const std::vector<IconDrawing>& iconDrawings();
