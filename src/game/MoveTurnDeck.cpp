/*
 * Records the waste being turned over into the stock; the undo empties the stock back onto the
 * waste, then spreads the fan from the stored count.
 */
#include "game/MoveTurnDeck.h"

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"

MoveTurnDeck::MoveTurnDeck(GameScript& game, int pnbCards, int pnbVisibleCards)
    : Move(game), nbCards(pnbCards), nbVisibleCards(pnbVisibleCards) {
    game_.firstMove = true;
    game_.CardTurnSound();
}

MoveTurnDeck::MoveTurnDeck(GameScript& game, const persistence::SavedMoveTurnDeck& saved)
    : Move(game, saved), nbCards(saved.nbCards), nbVisibleCards(saved.nbVisibleCards) {}

persistence::SavedMove MoveTurnDeck::toSaved() const {
    return persistence::SavedMoveTurnDeck{savedBase(), nbCards, nbVisibleCards};
}

void MoveTurnDeck::UndoMove() {
    game_.nbVisibleCardOnWaste = nbVisibleCards;
    // Every card first lands on one grouped place, two spacings along when drawing 3;
    // spreadWasteFan then opens the visible ones.
    const float grouped = -game_.cardWasteXSpace * static_cast<float>(game_.cardsToDraw - 1);
    // Runs until the stock gives no more cards.
    while (Card* card = game_.deckPile->getCard()) {
        card->moveToPile(*game_.wastePile, GameScript::flipTime, GameScript::flipEaseType, false, grouped);
        card->flip();
        game_.wastePile->addCard(card);
    }
    spreadWasteFan(nbVisibleCards);
    Move::UndoMove();
    if (game_.vegasScoring) game_.alterVegasWaste(1);
    game_.CardTurnSound();
}
