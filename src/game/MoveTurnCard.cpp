/*
 * Books a card that already lies face up as one hidden card less and 5 points, and reverses both
 * on undo. The card is kept by its object name, which a saved game can store and getCard can
 * resolve again.
 */
#include "game/MoveTurnCard.h"

#include "cards/Card.h"
#include "game/GameScript.h"

MoveTurnCard::MoveTurnCard(GameScript& game, const Card& card) : Move(game), cardName(card.objectName()) {
    --game_.nbHiddenCards;
    game_.checkForAutoComplete();
    game_.alterScore(5);
    score = 5;
    game_.firstMove = true;
    game_.CardTurnSound();
}

MoveTurnCard::MoveTurnCard(GameScript& game, const persistence::SavedMoveTurnCard& saved)
    : Move(game, saved), cardName(saved.cardName) {}

persistence::SavedMove MoveTurnCard::toSaved() const { return persistence::SavedMoveTurnCard{savedBase(), cardName}; }

void MoveTurnCard::UndoMove() {
    if (Card* card = game_.getCard(cardName)) card->flip(0.15f);
    ++game_.nbHiddenCards;
    game_.checkForAutoComplete();
    game_.alterScore(-score);
    Move::UndoMove();
    game_.CardTurnSound();
}
