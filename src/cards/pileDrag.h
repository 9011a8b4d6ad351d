// The invisible pile that carries the cards a finger drags, remembering the pile they came from.
#pragma once

#include "cards/Pile.h"

class pileDrag : public Pile {
public:
    // Where an empty drag pile waits, below the visible table.
    static constexpr engine::Vec3 parkedPosition{0.0f, -20.0f, 0.0f};

    pileDrag(CardTable& game, engine::Vec3 position, std::string name);

    // Lays the dragged cards out under the finger; their destinations keep naming their source slots.
    void drawDeck() override;
    void setSourcePile(Pile* pile) { sourcePile_ = pile; }
    Pile* getSourcePile() const { return sourcePile_; }

private:
    Pile* sourcePile_ = nullptr;
};
