// The touch handler on the stock's marker: a touch draws from the stock or turns the waste over.
#pragma once

#include "cards/CardTouch.h"

class GameScript;

class TurnDeck : public StockTouch {
public:
    explicit TurnDeck(GameScript& game) : game_(game) {}

    // Acts as the finger comes down: draws when the stock holds cards, else turns the waste over.
    void touchBegan(const engine::Touch& touch) override;
    // Lifted over the stock after a refused Vegas turn-over: the information dialog explains why.
    void touchEnded(const engine::Touch& touch, bool overSameObject) override;

private:
    GameScript& game_;
};
