/*
 * Turns a figure part into a colour and a court look into a painter object. The base class keeps
 * its own copy of the palette, so the one passed to makeCourtPainter may be a temporary, and the
 * caller owns the painter it gets back.
 */
#include "CourtPainter.h"

#include "ClassicPainter.h"
#include "FlatPainter.h"
#include "LinePainter.h"
#include "OrnatePainter.h"

Color CourtPainter::colorOf(Part part) const {
    const CourtPalette& p = palette_;
    switch (part) {
    case Part::Robe: return p.robe;
    case Part::Panel: return p.panel;
    case Part::Sleeve: return p.sleeve;
    case Part::Cap: return p.cap;
    case Part::Trim: return p.trim;
    case Part::Collar: return p.collar;
    case Part::Skin: return p.skin;
    case Part::Hair: return p.hair;
    // Filled and stroked gold share one colour; the two parts exist so that a painter can tell a
    // shape from a line.
    case Part::Gold:
    case Part::GoldLine: return p.gold;
    case Part::Steel: return p.steel;
    case Part::Wood: return p.wood;
    case Part::Accent: return p.accent;
    case Part::Pearl: return Color::hex(0xfbf7ee);
    case Part::Leaf: return p.leaf;
    case Part::Eye:
    case Part::Line: return p.line;
    case Part::Lips: return Color::hex(0xc0392b);
    case Part::Blush: return Color::hex(0xf08080, 0.45);
    case Part::Symbol: return p.suit;
    }
    // Reached only by a value outside the enumerators, since the switch handles them all. A new
    // part needs its own case above.
    return p.line;
}

std::unique_ptr<CourtPainter> makeCourtPainter(CourtLook look, const CourtPalette& palette) {
    switch (look) {
    case CourtLook::Classic: return std::make_unique<ClassicPainter>(palette);
    case CourtLook::Flat: return std::make_unique<FlatPainter>(palette);
    case CourtLook::Line: return std::make_unique<LinePainter>(palette);
    case CourtLook::Ornate: return std::make_unique<OrnatePainter>(palette);
    }
    return std::make_unique<ClassicPainter>(palette);
}
