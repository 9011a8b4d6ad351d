// Text.h — text turned into cairo paths with pango, sized by its ink so indices line up.
#pragma once

#include "Draw.h"

#include <cairo.h>

#include <string>

enum class Align { Left, Center, Right };

struct TextBox {
    double x = 0;           // anchor: left edge, centre or right edge depending on align
    double top = 0;         // where the top of the reference ink goes
    double height = 0;      // height of the reference ink
    double maxWidth = 1e9;  // wider text is squeezed horizontally
    Align align = Align::Left;
    double condense = 1.0;  // horizontal scale: a condensed face without needing one installed
};

// Adds the outline of text to the current path. Its size and vertical place come from the ink
// of `reference` (the text itself when empty), so that "Q" with its tail and "K" share one
// cap height. `font` is a pango font description such as "DejaVu Sans Bold".
void textPath(cairo_t* cr, const std::string& text, const std::string& font, const TextBox& box,
              const std::string& reference = "");

// Plain label text for the contact sheet: font size in pixels, top-left anchored.
void drawLabel(cairo_t* cr, const std::string& text, const std::string& font, double size, double x, double y,
               const Color& color);
