// The touch handler carried by each card: picks the card (or its run) up, lets it follow the finger, plays or returns
// it.
#pragma once

#include <memory>
#include <vector>

#include "cards/CardTouch.h"
#include "engine/Vec3.h"
#include "input/CardShadow.h"

class Card;
class GameScript;
class Pile;
class pileDrag;

class DragCard : public CardTouch {
public:
    // Finger travel, in table units, before the cards leave their place, and below which a touch is a tap.
    static constexpr float portraitMoveDistance = 0.2f;
    static constexpr float landscapeMoveDistance = 0.11f;
    static constexpr float portraitClicDistance = 1.0f;
    static constexpr float landscapeClicDistance = 0.56f;
    // How far in front of the table the dragged cards travel.
    static constexpr float dragLift = -0.6f;
    // Reach of the four corner rays that look for the pile under a dropped card.
    static constexpr float dropRayLength = 5.0f;

    // `game` is the game the handler plays in once wired to its card.
    explicit DragCard(GameScript& game);
    ~DragCard() override;

    void setCardScript(Card* card) { cardScript = card; }
    void wire(Card& card) override;
    bool holdsCards() const override;
    // Wires the handler to the game and makes the card's own drag pile, parked below the table.
    void setGameScript(GameScript* gameScript);

    void touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch, bool overSameObject) override;

    // Plays the held cards onto `hitPile` with their move record, then parks the empty drag pile.
    void MoveDragPileToHitPile(Pile& hitPile);
    // The piles under the four corners of the dragged cards' base card, each ray's first hit, never the source.
    std::vector<Pile*> pilesUnderDraggedCards() const;

    // Completion callbacks of the card's animations.
    void moveDone();
    void flipDone() {}

    engine::Vec3 screenPoint{};
    engine::Vec3 mouseDownPosition{};
    float distanceMinForMove = portraitMoveDistance;
    float distanceMinForClic = portraitClicDistance;
    float distanceDrag = 1.0f;
    bool clickedOnDeck = false;
    bool alreadyUnstick = false;
    engine::Vec3 origPos{};
    std::unique_ptr<pileDrag> dragPile;
    bool initialized = false;
    bool mousedown = false;
    GameScript* cardGameScript = nullptr;
    // Cast while the cards this handler lifted are off the table.
    const CardShadow& shadow() const { return shadow_; }

private:
    GameScript& game_;
    CardShadow shadow_;
    void setThresholds();
    void pickUp();
    void take(Pile& source, const std::vector<Card*>& cards);
    // The finger's table position at the depth the touched card had when the touch began.
    engine::Vec3 toTable(engine::Vec2 screen) const;
    void tap();
    void drop();
    void returnToSource();
    void emptyDragPile();
    void forwardToStock(const engine::Touch& touch, bool began);
};
