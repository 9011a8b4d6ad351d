// The touch handlers a card and the stock carry, as the cards and the rules see them; the game makes them.
#pragma once

#include "engine/TouchHandler.h"

class Card;

class CardTouch : public engine::TouchHandler {
public:
    // Ties the handler to its card and the game; a hint copy's handler is never tied and takes no touch.
    virtual void wire(Card& card) = 0;
    // Whether cards picked up through this handler are in flight.
    virtual bool holdsCards() const = 0;
    Card* getCard() const { return cardScript; }

    // Switched by TableMetrics::setCardsAndPileDeckEnable through Card::setTouchEnable; touches are ignored while
    // false.
    bool touchable = false;
    Card* cardScript = nullptr;
};

class StockTouch : public engine::TouchHandler {
public:
    // Switched by pileDeck::setTouchEnable; touches are ignored while false.
    bool touchable = false;
};
