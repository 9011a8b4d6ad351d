// Suits.h — the four suit symbols as vector paths, in the game's suit order.
#pragma once

#include <cairo.h>

#include <array>
#include <string>

enum class Suit { Diamond = 0, Heart = 1, Spade = 2, Club = 3 };

inline constexpr std::array<Suit, 4> kAllSuits = {Suit::Diamond, Suit::Heart, Suit::Spade, Suit::Club};

inline bool isRed(Suit s) { return s == Suit::Diamond || s == Suit::Heart; }

// Adds the suit's outline, `height` tall and centred on (cx, cy), to the current path.
// Every sub-path winds the same way, so a plain fill gives the union of the lobes.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height);

// Width of the suit symbol drawn at the given height.
double suitWidth(Suit suit, double height);
