// CourtPainter.h — how one court look fills and outlines the named parts of a figure.
//
// The figures (CourtFigure) only build paths in a 100 x 100 half-frame; the painter decides
// whether a part is flat, outlined, shaded or patterned, so one set of figures yields
// several clearly different decks.
#pragma once

#include "Draw.h"
#include "FaceStyle.h"

#include <memory>

enum class Part {
    Robe,
    Panel,
    Sleeve,
    Cap,
    Trim,
    Collar,
    Skin,
    Hair,
    Gold,
    Steel,
    Wood,
    Accent,
    Pearl,
    Leaf,
    Eye,
    Lips,
    Blush,
    Line,      // stroked detail line (brows, nose, folds)
    GoldLine,  // stroked trim line
    Symbol     // the suit symbol inside the frame
};

struct CourtPalette {
    Color robe, panel, sleeve, cap, trim, collar, skin, hair, gold, steel, wood, accent, leaf;
    Color line;        // outlines and features
    Color background;  // inside the frame
    Color frame;       // frame border
    Color suit;        // the suit symbol
};

class CourtPainter {
public:
    explicit CourtPainter(const CourtPalette& palette) : palette_(palette) {}
    virtual ~CourtPainter() = default;

    // Background and border drawn before the figure halves.
    virtual void frame(cairo_t* cr, const Rect& frame) const = 0;
    // Decoration drawn over both halves (dividers, borders), in card units.
    virtual void overlay(cairo_t* cr, const Rect& frame) const = 0;
    // Paints and consumes the current path as the given part (figure units).
    virtual void paint(cairo_t* cr, Part part) const = 0;

    const CourtPalette& palette() const { return palette_; }

protected:
    Color colorOf(Part part) const;

private:
    CourtPalette palette_;
};

std::unique_ptr<CourtPainter> makeCourtPainter(CourtLook look, const CourtPalette& palette);

CourtPalette courtPalette(const FaceStyle& style, Suit suit, int rank);

// Builds the top half of the figure for rank 11 (jack), 12 (queen) or 13 (king).
void drawFigureHalf(cairo_t* cr, const CourtPainter& painter, int rank, Suit suit);
