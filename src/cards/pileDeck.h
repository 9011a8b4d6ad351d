// The stock: the face-down cards not dealt to the tableau; a touch on its marker draws or turns the waste over.
#pragma once

#include "cards/Pile.h"

class StockTouch;

class pileDeck : public Pile {
public:
    pileDeck(CardTable& game, engine::Vec3 position, std::string name);

    void setTouchEnable(bool enable);
    bool touchEnabled() const;
    // The touch handler on the stock's marker, which draws or turns the waste over.
    StockTouch* touchHandler() const { return turnDeck_; }
    // 100 swaps of two uniformly drawn positions, from the game's generator.
    void shuffle();

private:
    StockTouch* turnDeck_ = nullptr;
};
