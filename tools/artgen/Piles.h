// Piles.h — the markers of empty piles: tableau, stock (with its redeal states), waste and
// the four foundations. White, semi-transparent, with a faint dark edge so they read on
// every background.
#pragma once

#include "CardGeometry.h"
#include "Suits.h"

enum class StockMark { Redeal, NoRedeal, Hint };

void drawEmptyPile(cairo_t* cr, const CardGeometry& g);
void drawStockPile(cairo_t* cr, const CardGeometry& g, StockMark mark);
void drawFoundationPile(cairo_t* cr, const CardGeometry& g, Suit suit);
void drawWasteFrame(cairo_t* cr, const CardGeometry& g);
