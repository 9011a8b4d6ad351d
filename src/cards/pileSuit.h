// One of the four foundations, built up by suit from ace to king.
#pragma once

#include "cards/Pile.h"

class pileSuit : public Pile {
public:
    enum class Suit { diamond = 0, heart = 1, spade = 2, club = 3 };

    // `tex` names the empty-pile image below "Textures/", e.g. "Piles/emptyPileCarreau".
    pileSuit(CardTable& game, engine::Vec3 position, std::string name, const std::string& tex, Suit suit);

    Suit hasSuit() const { return suit_; }

private:
    Suit suit_;
};
