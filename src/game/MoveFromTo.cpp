/*
 * Books the transfer of cards between two piles as an undo record and can reverse it. The
 * constructor for a fresh move expects the cards in `to` already and works in a fixed order: it
 * keeps the old waste fan count, scores, closes up the source, turns up the uncovered card and
 * then looks for remaining moves. The undo finds both piles by name, covers the turned card again
 * before the cards return, and then restores the fan count and the points from the record.
 */
#include "game/MoveFromTo.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Log.h"
#include "game/GameScript.h"

namespace {

// Compares addresses, not names, so it matches the pile object itself.
bool isFoundation(const CardTable& table, const Pile& pile) {
    return std::find(table.suitPile.begin(), table.suitPile.end(), &pile) != table.suitPile.end();
}

bool isTableau(const CardTable& table, const Pile& pile) {
    return std::find(table.tablePile.begin(), table.tablePile.end(), &pile) != table.tablePile.end();
}

}  // namespace

MoveFromTo::MoveFromTo(GameScript& game, Pile& from, Pile& to, int pnbCards)
    : Move(game), fromName(from.getPileName()), toName(to.getPileName()), nbCards(pnbCards) {
    // Must be read before the next call, which updates the count; the undo needs the old value.
    nbVisibleCards = game_.nbVisibleCardOnWaste;
    game_.checkAndUpdateNbVisibleCardOnWaste(&from, &to);
    game_.firstMove = true;
    game_.CardSlideSound();
    applyScore(from, to);
    // The cards left behind close ranks: a fan shrunk to fit opens out again as its pile gets shorter.
    from.slideToRestingPlaces();
    turnUpUncoveredCard(from);
    game_.checkNoMoreMoveAfterCardMoved();
}

// Copies fields without repeating any effect: the saved counters already contain them.
MoveFromTo::MoveFromTo(GameScript& game, const persistence::SavedMoveFromTo& saved)
    : Move(game, saved),
      fromName(saved.fromName),
      toName(saved.toName),
      nbCards(saved.nbCards),
      nbVisibleCards(saved.nbVisibleCards),
      needUnflip(saved.needUnflip) {}

persistence::SavedMove MoveFromTo::toSaved() const {
    return persistence::SavedMoveFromTo{savedBase(), fromName, toName, nbCards, nbVisibleCards, needUnflip};
}

void MoveFromTo::applyScore(const Pile& from, const Pile& to) {
    const bool toFoundation = isFoundation(game_, to);
    if (&from == game_.wastePile) game_.checkForAutoComplete();
    const bool scoresFoundation = toFoundation && (&from == game_.wastePile || isTableau(game_, from));
    if (scoresFoundation) {
        game_.BonusSound();
        if (game_.vegasScoring) {
            game_.alterScoreVegas(5);
            vegasScore = 5;
        } else {
            game_.alterScore(10);
            Move::score = 10;
        }
    } else if (&from == game_.wastePile && isTableau(game_, to)) {
        game_.alterScore(5);
        Move::score = 5;
    } else if (isFoundation(game_, from)) {
        if (game_.vegasScoring) {
            game_.alterScoreVegas(-5);
            vegasScore = -5;
        } else {
            // The score never falls below 0: the record keeps what was actually taken, so the undo gives back
            // no more than that.
            const int before = game_.score;
            // With 8 points, taking 15 stops at 0, so -8 is recorded and the undo adds 8.
            game_.alterScore(-15);
            Move::score = game_.score - before;
        }
    }
}

void MoveFromTo::turnUpUncoveredCard(Pile& from) {
    Card* uncovered = from.lastCard();
    // A source left empty, or one whose top card is already face up, earns nothing and leaves
    // needUnflip false.
    if (!uncovered || uncovered->isVisible()) return;
    uncovered->flip(0.25f);
    --game_.nbHiddenCards;
    game_.checkForAutoComplete();
    needUnflip = true;
    game_.alterScore(5);
    // Added to what applyScore recorded: in standard scoring a tableau card sent to a foundation
    // makes 10, and uncovering a card brings the record to 15.
    Move::score += 5;
    game_.CardTurnSound();
}

void MoveFromTo::UndoMove() {
    Pile* source = game_.getPile(fromName);
    Pile* destination = game_.getPile(toName);
    // Checked before anything changes, so a record that no longer fits the piles leaves the table
    // as it is.
    if (!source || !destination || destination->count() < nbCards) {
        engine::log::warning("Cannot undo the move of " + std::to_string(nbCards) + " cards from \"" + fromName +
                             "\" to \"" + toName + "\": the piles do not hold them");
        return;
    }
    // Has to come before the cards return: afterwards the source's last card would be a returned
    // one, not the uncovered one.
    if (needUnflip) {
        if (Card* covered = source->lastCard()) covered->flip(0.25f);
        ++game_.nbHiddenCards;
        game_.checkForAutoComplete();
        game_.CardTurnSound();
    }
    bringCardsBack(*source, *destination);
    // The fan count as it stood before the move, so the returned waste card shows exactly as it did.
    game_.nbVisibleCardOnWaste = nbVisibleCards;
    if (game_.vegasScoring) game_.alterScoreVegas(-vegasScore);
    else game_.alterScore(-Move::score);
    Move::UndoMove();
    game_.CardSlideSound();
}

void MoveFromTo::bringCardsBack(Pile& source, Pile& destination) {
    if (&source == game_.wastePile) {
        Card* card = destination.getCard();
        // The place in the fan follows from the count before the move: drawing 3 with 2 visible
        // gives minus one spacing, with all 3 visible it gives 0.
        const float fanPlace = -game_.cardWasteXSpace * static_cast<float>(game_.cardsToDraw - nbVisibleCards);
        card->moveToPile(source, GameScript::moveTime, GameScript::moveEaseType, false, fanPlace);
        source.addCard(card);
        game_.checkForAutoComplete();
    } else {
        for (Card* card : destination.removeToEnd(nbCards)) {
            card->moveToPile(source);
            source.addCard(card);
        }
    }
    destination.slideToRestingPlaces();
}
