// The touch handler on the stock's marker: a touch draws from the stock or turns the waste over.
#pragma once

#include "engine/TouchHandler.h"

class TurnDeck : public engine::TouchHandler {
public:
    // Switched by pileDeck::setTouchEnable; touches are ignored while false.
    bool touchable = false;
};
