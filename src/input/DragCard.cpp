/*
 * Turns a touch on a card into a move. The press takes the cards from their pile into this
 * handler's drag pile and notes where the finger began; finger moves carry that pile along once it
 * has come unstuck; the release plays the cards on a target or puts them back. Between touches the
 * drag pile is empty and parked. A touch on a card in the stock lifts nothing and is passed to the
 * stock's handler, for the press and the release alike.
 */
#include "input/DragCard.h"

#include <algorithm>
#include <utility>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileDrag.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "game/GameScript.h"
#include "game/MoveFromTo.h"
#include "input/TurnDeck.h"

namespace {

template <class Piles>
bool holds(const Piles& piles, const Pile* pile) {
    return std::find(piles.begin(), piles.end(), pile) != piles.end();
}

}  // namespace

DragCard::DragCard(GameScript& game) : game_(game), shadow_(game.engine()) {}
DragCard::~DragCard() = default;

void DragCard::setGameScript(GameScript* gameScript) {
    cardGameScript = gameScript;
    // The drag pile is made once, on the first wiring to a game. Until then the touch methods
    // return at once.
    if (!gameScript || initialized) return;
    dragPile = std::make_unique<pileDrag>(*gameScript, pileDrag::parkedPosition, "PileDrag");
    initialized = true;
}

void DragCard::wire(Card& card) {
    setCardScript(&card);
    setGameScript(&game_);
}

bool DragCard::holdsCards() const { return initialized && dragPile->count() >= 1; }

void DragCard::moveDone() {
    if (cardScript) cardScript->moveDone();
}

void DragCard::touchBegan(const engine::Touch& touch) {
    if (!touchable || !cardScript || !initialized) return;
    // The touch that ends hint mode plays nothing, from its first frame to its release.
    if (cardGameScript->hintModeOn || cardGameScript->hintCancelled) return;
    alreadyUnstick = false;
    mousedown = true;
    mouseDownPosition = {};
    distanceDrag = 0.0f;
    setThresholds();
    pickUp();
    // For a stock card the drag pile stays empty, so the check below ends the press here.
    if (clickedOnDeck) forwardToStock(touch, true);
    if (dragPile->count() == 0) return;
    // A partly covered waste card lifts the top card, which then keeps its own offset to the finger.
    const Card* reference = dragPile->firstCard();
    origPos = reference->gameobject->position();
    // This must come before the call to toTable, which reads the depth stored in screenPoint.
    screenPoint = cardGameScript->engine().camera().worldToScreen(origPos);
    mouseDownPosition = toTable(touch.screen);
}

void DragCard::setThresholds() {
    const bool portrait = cardGameScript->screenWidth < cardGameScript->screenHeight;
    distanceMinForMove = portrait ? portraitMoveDistance : landscapeMoveDistance;
    distanceMinForClic = portrait ? portraitClicDistance : landscapeClicDistance;
}

void DragCard::pickUp() {
    GameScript& game = *cardGameScript;
    Pile* pile = cardScript->getPile();
    if (!pile) return;
    if (pile == game.wastePile || (holds(game.suitPile, pile) && game.redrawAllowed)) {
        take(*pile, {pile->getCard()});
    } else if (holds(game.tablePile, pile) && cardScript->isVisible()) {
        take(*pile, pile->removeToEnd(cardScript));
    } else if (pile == game.deckPile) {
        clickedOnDeck = true;
    }
}

// The source is recorded with the cards because the return, the shake, the candidate search and
// the move record all read it later.
void DragCard::take(Pile& source, const std::vector<Card*>& cards) {
    dragPile->setSourcePile(&source);
    dragPile->addCards(cards);
}

engine::Vec3 DragCard::toTable(engine::Vec2 screen) const {
    return cardGameScript->engine().camera().screenToWorld({screen.x, screen.y, screenPoint.z});
}

void DragCard::touchMoved(const engine::Touch& touch) {
    if (!touchable || !mousedown || !initialized) return;
    const engine::Vec3 finger = toTable(touch.screen);
    distanceDrag = (finger - mouseDownPosition).length();
    // Once unstuck, the cards keep following even when the finger comes back within the threshold;
    // otherwise they would freeze short of it.
    if ((dragPile->count() > 0 && distanceDrag >= distanceMinForMove) || alreadyUnstick) {
        // The pile moves by the finger's travel, not to the finger, so the card does not jump
        // under it: a card at x 1.0 pressed at 1.2 goes to 1.5 when the finger reaches 1.7.
        dragPile->gameobject->setPosition({origPos.x + finger.x - mouseDownPosition.x,
                                           origPos.y + finger.y - mouseDownPosition.y,
                                           finger.z - mouseDownPosition.z + dragLift});
        dragPile->drawDeck();
        alreadyUnstick = true;
        std::vector<const engine::SceneObject*> lifted;
        for (const Card* card : dragPile->cards) lifted.push_back(card->gameobject);
        shadow_.lift(std::move(lifted));
    }
}

void DragCard::touchEnded(const engine::Touch& touch, bool /*overSameObject*/) {
    if (!mousedown || !initialized) return;
    mousedown = false;
    if (clickedOnDeck) {
        clickedOnDeck = false;
        forwardToStock(touch, false);
        return;
    }
    if (dragPile->count() > 0) {
        // Copied first, because each of the three outcomes empties the drag pile.
        const std::vector<Card*> held = dragPile->cards;
        // Held cards always go back when the table was switched off under the finger: none may stay in the air.
        if (!touchable) returnToSource();
        else if (distanceDrag < distanceMinForClic) tap();
        else drop();
        // Cards that never left their place cast no shadow. The destinations are read after the
        // outcome, so they name the place the cards are now going to.
        if (alreadyUnstick) {
            std::vector<engine::Vec3> landing;
            for (const Card* card : held) landing.push_back(card->destinationPosition);
            shadow_.land(std::move(landing));
        }
    }
    distanceDrag = 0.0f;
}

void DragCard::tap() {
    GameScript& game = *cardGameScript;
    if (Pile* target = game.findPileFor(*dragPile)) {
        MoveDragPileToHitPile(*target);
        return;
    }
    if (distanceDrag > distanceMinForMove) {
        returnToSource();
    } else {
        // The shake reads the drag pile's source, so it starts while the cards are still held.
        dragPile->WrongMove();
        dragPile->getSourcePile()->addCards(dragPile->cards);
        emptyDragPile();
    }
    game.WrongMoveSound();
}

void DragCard::drop() {
    GameScript& game = *cardGameScript;
    const std::vector<Pile*> candidates = pilesUnderDraggedCards();
    if (Pile* target = game.findDropTarget(*dragPile, candidates)) {
        MoveDragPileToHitPile(*target);
        return;
    }
    returnToSource();
    game.CardSlideSound();
    // Released over bare table or its own pile, a card just slides back; the wrong-move sound
    // needs another pile under it.
    if (!candidates.empty()) game.WrongMoveSound();
}

// A pile under several corners is listed once for each, in the order top left, top right, bottom
// left, bottom right. Without a collider the list is empty.
std::vector<Pile*> DragCard::pilesUnderDraggedCards() const {
    std::vector<Pile*> candidates;
    const Card* base = dragPile->firstCard();
    const auto* collider = base ? base->gameobject->getComponent<engine::BoxCollider>() : nullptr;
    if (!collider) return candidates;
    const engine::Bounds box = collider->worldBounds();
    const float z = base->gameobject->position().z;
    const engine::Vec3 corners[4] = {
        {box.min.x, box.max.y, z}, {box.max.x, box.max.y, z}, {box.min.x, box.min.y, z}, {box.max.x, box.min.y, z}};
    const engine::SceneObject& world = cardGameScript->engine().scene().root();
    for (const engine::Vec3& corner : corners) {
        const auto hits = engine::raycastAll(world, corner, {0.0f, 0.0f, 1.0f}, dropRayLength);
        if (hits.empty()) continue;
        Pile* pile = nullptr;
        Card* card = nullptr;
        cardGameScript->getTargetPile(hits.front().object, pile, card);
        // When the ray met a card, the pile holding that card decides.
        if (card) pile = card->getPile();
        if (pile && pile != dragPile->getSourcePile() && pile != dragPile.get()) candidates.push_back(pile);
    }
    return candidates;
}

void DragCard::MoveDragPileToHitPile(Pile& hitPile) {
    GameScript& game = *cardGameScript;
    Pile& source = *dragPile->getSourcePile();
    // Source and count are read before the drag pile is emptied, since the move record needs both;
    // a count taken afterwards would be 0.
    const int moved = dragPile->count();
    dragPile->moveToPile(hitPile);
    hitPile.addCards(dragPile->cards);
    emptyDragPile();
    game.moveList.push_back(std::make_unique<MoveFromTo>(game, source, hitPile, moved));
}

void DragCard::returnToSource() {
    Pile& source = *dragPile->getSourcePile();
    if (&source == cardGameScript->wastePile) {
        // The waste card's destination never changed during the drag: it slides back to its fan place.
        Card* card = dragPile->firstCard();
        // The card pointer is taken before this, while the drag pile still holds it, as cancelMove
        // is called once the card is back in the waste.
        source.addCards(dragPile->cards);
        card->cancelMove();
    } else {
        dragPile->moveToPile(source);
        source.addCards(dragPile->cards);
    }
    emptyDragPile();
}

// Call this only after another pile has received the cards, since the drag pile forgets them here.
void DragCard::emptyDragPile() {
    dragPile->Clear();
    dragPile->gameobject->setPosition(pileDrag::parkedPosition);
}

void DragCard::forwardToStock(const engine::Touch& touch, bool began) {
    // A card lying in the stock hides the stock's marker from the finger; the stock's own handler answers.
    pileDeck* stock = cardGameScript->deckPile;
    auto* handler = stock ? stock->gameobject->getComponent<TurnDeck>() : nullptr;
    if (!handler) return;
    if (began) {
        handler->touchBegan(touch);
        return;
    }
    // The release counts as over the stock when the finger is on its marker or on a card lying in
    // it; over anything else the handler is told false.
    const engine::SceneObject* under = cardGameScript->engine().input().pick(touch.screen);
    const Pile* pile = nullptr;
    if (under == stock->gameobject) pile = stock;
    else if (const auto* card = under ? under->getComponent<DragCard>() : nullptr; card && card->getCard())
        pile = card->getCard()->getPile();
    handler->touchEnded(touch, pile == stock);
}
