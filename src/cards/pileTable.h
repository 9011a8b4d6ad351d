// One of the seven tableau piles: cards fan downward, a smaller step below face-down cards.
#pragma once

#include "cards/Pile.h"

class pileTable : public Pile {
public:
    pileTable(CardTable& game, engine::Vec3 position, std::string name);

    void initDraw() override;
};
