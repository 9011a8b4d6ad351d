/*
 * Takes back a draw by moving cards from the waste's top to the stock one at a time, then laying
 * out the fan that was there before.
 */
#include "game/MoveDeck.h"

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"

MoveDeck::MoveDeck(GameScript& game, int pnbCards, int pnbVisibleCards)
    : Move(game), nbCards(pnbCards), nbVisibleCards(pnbVisibleCards) {
    game_.firstMove = true;
    game_.CardTurnSound();
}

MoveDeck::MoveDeck(GameScript& game, const persistence::SavedMoveDeck& saved)
    : Move(game, saved), nbCards(saved.nbCards), nbVisibleCards(saved.nbVisibleCards) {}

persistence::SavedMove MoveDeck::toSaved() const {
    return persistence::SavedMoveDeck{savedBase(), nbCards, nbVisibleCards};
}

void MoveDeck::UndoMove() {
    // Must come before spreadWasteFan, which takes the field by reference and counts it down.
    game_.nbVisibleCardOnWaste = nbVisibleCards;
    // A draw from an empty stock recorded no card, so exactly the drawn cards go back, top card first.
    for (int i = 0; i < nbCards; ++i) {
        Card* card = game_.wastePile->getCard();
        // The waste ran out before nbCards were returned.
        if (!card) break;
        card->moveToPile(*game_.deckPile, GameScript::flipTime, GameScript::flipEaseType, false);
        game_.deckPile->addCard(card);
        game_.deckPile->lastCard()->flip();
    }
    // Runs after the loop, when the cards once under the draw are on top again. Drawing one card
    // needs no fan.
    if (game_.cardsToDraw != 1) spreadWasteFan(nbVisibleCards);
    Move::UndoMove();
    game_.CardTurnSound();
}
