// The waste: the cards drawn from the stock, squared in draw one and fanned sideways in draw three.
#pragma once

#include "cards/Pile.h"

class pileWaste : public Pile {
public:
    pileWaste(CardTable& game, engine::Vec3 position, std::string name);
};
