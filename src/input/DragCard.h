// The touch handler carried by each card: picks the card (or its run) up, lets it follow the finger, plays or returns it.
#pragma once

#include <memory>

#include "engine/TouchHandler.h"
#include "engine/Vec3.h"

class Card;
class GameScript;
class pileDrag;

class DragCard : public engine::TouchHandler {
public:
    DragCard();
    ~DragCard() override;

    void setCardScript(Card* card) { cardScript = card; }
    Card* getCard() const { return cardScript; }
    // Wires the handler to the game and makes the card's own drag pile, parked below the table.
    void setGameScript(GameScript* gameScript);

    // Completion callbacks of the card's animations.
    void moveDone();
    void flipDone() {}

    engine::Vec3 screenPoint{};
    engine::Vec3 mouseDownPosition{};
    float distanceMinForMove = 0.2f;
    float distanceMinForClic = 1.0f;
    float distanceDrag = 1.0f;
    bool clickedOnDeck = false;
    bool alreadyUnstick = false;
    engine::Vec3 origPos{};
    std::unique_ptr<pileDrag> dragPile;
    bool initialized = false;
    // Switched by GameScript::setCardsAndPileDeckEnable through Card::setTouchEnable; touches are ignored while false.
    bool touchable = false;
    bool mousedown = false;
    Card* cardScript = nullptr;
    GameScript* cardGameScript = nullptr;
};
