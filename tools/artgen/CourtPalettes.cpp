// Colours of every court figure: each look has its own colour family, and the robe,
// panel and sleeve colours rotate with the rank and suit so that no two courts match.
#include "CourtPainter.h"

#include <array>

namespace {

using Four = std::array<Color, 4>;

// A starting position in a list of four colours. The remainder wraps the index, and k + offset
// must not be negative, because a negative remainder would index outside the array.
struct Rotation {
    int k;
    const Color& pick(const Four& c, int offset) const { return c[(k + offset) % 4]; }
};

// Expects a rank of 11 or more. Modulo 4, a step of 3 is one step back: for suit value 0 the jack,
// queen and king start at k = 0, 3 and 6, so their robes use entries 0, 3 and 2.
Rotation rotationOf(Suit suit, int rank) { return {static_cast<int>(suit) + (rank - 11) * 3}; }

// Here the rank steps forwards instead: for suit value 0 the three ranks take entries 0, 1 and 2.
// A rank below 11 could make the index negative.
Color hairOf(int rank, Suit suit, const Four& hair) { return hair[(rank - 11 + static_cast<int>(suit)) % 4]; }

// Holds the colours the looks have in common. It leaves robe, panel, sleeve, cap, trim, hair,
// gold, frame and suit for the caller to fill in.
CourtPalette base() {
    CourtPalette p;
    p.skin = Color::hex(0xf6d5b1);
    p.steel = Color::hex(0xd3dbe3);
    p.wood = Color::hex(0x8b5a2b);
    p.leaf = Color::hex(0x3a8f3a);
    p.collar = Color::hex(0xffffff);
    p.accent = Color::hex(0xc2185b);
    p.line = Color::hex(0x1d1d1d);
    p.background = Color::hex(0xffffff);
    return p;
}

// Offsets 0 to 3 hand the four garments four different entries. With k = 5 the robe gets entry 1,
// the panel 2, the sleeve 3 and the cap 0.
void rotate(CourtPalette& p, const Four& c, Rotation r) {
    p.robe = r.pick(c, 0);
    p.panel = r.pick(c, 1);
    p.sleeve = r.pick(c, 2);
    p.cap = r.pick(c, 3);
}

CourtPalette classic(const FaceStyle& style, Suit suit, int rank) {
    CourtPalette p = base();
    const Four c = {Color::hex(0xc62828), Color::hex(0x1e4fa0), Color::hex(0xf2bf2a), Color::hex(0x2e7d32)};
    rotate(p, c, rotationOf(suit, rank));
    p.trim = Color::hex(0xf6d35b);
    p.gold = Color::hex(0xf2bf2a);
    p.hair = hairOf(rank, suit,
                    {Color::hex(0xe9e2d0), Color::hex(0x5b3a1e), Color::hex(0xd89a3c), Color::hex(0x2b2118)});
    p.background = Color::hex(0xfdf8ec);
    p.frame = style.colorOf(suit);
    p.suit = style.colorOf(suit);
    return p;
}

// Starts from the classic palette and replaces the garments and accent with shades of the suit
// colour; hair, trim, gold and frame stay classic.
CourtPalette fourColour(const FaceStyle& style, Suit suit, int rank) {
    CourtPalette p = classic(style, suit, rank);
    const Color s = style.colorOf(suit);
    p.robe = s;
    p.sleeve = s.lighter(0.35);
    p.cap = s.darker(0.2);
    // The queen alone gets the yellow panel, the other ranks a pale one.
    p.panel = rank == 12 ? Color::hex(0xf2bf2a) : Color::hex(0xf7f1e1);
    p.accent = s.lighter(0.2);
    return p;
}

CourtPalette flat(const FaceStyle& style, Suit suit, int rank, bool bold) {
    CourtPalette p = base();
    const Four soft = {Color::hex(0xef6f6c), Color::hex(0x2a9d8f), Color::hex(0x264653), Color::hex(0xe9c46a)};
    const Four strong = {Color::hex(0xd0021b), Color::hex(0x0050b5), Color::hex(0xffb400), Color::hex(0x1a1a1a)};
    rotate(p, bold ? strong : soft, rotationOf(suit, rank));
    p.trim = Color::hex(0xf4a261);
    p.gold = bold ? Color::hex(0xffc20e) : Color::hex(0xe9b949);
    p.hair = hairOf(rank, suit,
                    {Color::hex(0x3d2c29), Color::hex(0xc97b3d), Color::hex(0xf2d16b), Color::hex(0x6d4c41)});
    p.skin = Color::hex(0xf5c9a0);
    p.line = Color::hex(0x264653);
    p.accent = bold ? Color::hex(0xd0021b) : Color::hex(0xef6f6c);
    p.background = isRed(suit) ? Color::hex(0xfdeceb) : Color::hex(0xe6f1f3);
    // Has to follow the suit-dependent choice above, which it overrides: bold courts have one
    // background for all suits.
    if (bold) p.background = Color::hex(0xfff6dc);
    p.frame = style.colorOf(suit);
    p.suit = style.colorOf(suit);
    return p;
}

// Takes no rank, so jack, queen and king of a suit share one palette. With garments and skin
// white, the suit colour in hair and lines carries the drawing.
CourtPalette minimal(const FaceStyle& style, Suit suit) {
    CourtPalette p = base();
    const Color s = style.colorOf(suit);
    p.robe = p.panel = p.sleeve = p.cap = p.trim = p.collar = p.skin = colors::white;
    p.hair = s;
    p.gold = Color::hex(0xe3c26b);
    p.steel = colors::white;
    p.wood = colors::white;
    p.accent = s.lighter(0.45);
    p.leaf = Color::hex(0xb9d8b0);
    p.line = s;
    p.frame = s;
    p.suit = s;
    return p;
}

CourtPalette ornate(const FaceStyle& style, Suit suit, int rank) {
    CourtPalette p = base();
    const Four c = {Color::hex(0x7a1e2c), Color::hex(0x155e4b), Color::hex(0x23357a), Color::hex(0x4e2a6e)};
    rotate(p, c, rotationOf(suit, rank));
    p.trim = Color::hex(0xd9b45a);
    p.gold = Color::hex(0xc9a043);
    p.collar = Color::hex(0xf8f1e0);
    p.hair = hairOf(rank, suit,
                    {Color::hex(0xd8cfbf), Color::hex(0x4a2c17), Color::hex(0xb8812f), Color::hex(0x231a14)});
    p.accent = Color::hex(0xb0102f);
    p.line = Color::hex(0x3b2410);
    p.background = Color::hex(0xf4e7c8);
    // Reads p.gold, so it must stay below the line that sets it.
    p.frame = p.gold;
    p.suit = style.colorOf(suit);
    return p;
}

}  // namespace

// Some looks serve more than one set, so a second property decides: set 3 shares the classic look
// but is coloured by suit, and the jumbo index selects the bold variant of the flat look.
CourtPalette courtPalette(const FaceStyle& style, Suit suit, int rank) {
    switch (style.court) {
    case CourtLook::Classic: return style.set == 3 ? fourColour(style, suit, rank) : classic(style, suit, rank);
    case CourtLook::Flat: return flat(style, suit, rank, style.index == IndexLayout::Jumbo);
    case CourtLook::Line: return minimal(style, suit);
    case CourtLook::Ornate: return ornate(style, suit, rank);
    }
    return classic(style, suit, rank);
}
