/*
 * Plays one step of a solver's solution through the same drag pile and move record as a finger
 * would. A stock step draws or turns the waste over; a card step lifts the cards, asks the game
 * whether the target takes them, then plays them or puts them back. The result tells whether the
 * step was carried out.
 */
#include "input/SolverStepPlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileDrag.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"
#include "game/MoveFromTo.h"
#include "game/SolverBridge.h"
#include "input/DragCard.h"

namespace {

template <class Piles>
bool holds(const Piles& piles, const Pile* pile) {
    return std::find(piles.begin(), piles.end(), pile) != piles.end();
}

// The cards a touch on `card` picks up, as the card's touch handler takes them; empty when it takes none.
std::vector<Card*> pickUp(GameScript& game, Card& card) {
    Pile* source = card.getPile();
    if (!source || source->count() == 0) return {};
    const bool topOnly = source == game.wastePile || (holds(game.suitPile, source) && game.redrawAllowed);
    if (topOnly) {
        // A touch would lift the top card whichever was pressed; a step must name the top card
        // itself, or nothing is taken.
        if (source->lastCard() != &card) return {};
        return {source->getCard()};
    }
    if (holds(game.tablePile, source) && card.isVisible()) return source->removeToEnd(&card);
    return {};
}

bool touchStock(GameScript& game) {
    if (game.deckPile->count() > 0) {
        game.drawCard(game.cardsToDraw);
        return true;
    }
    // An empty stock is turned only when the waste holds cards and, under Vegas scoring,
    // vegasWaste is still above 0.
    if (game.wastePile->count() == 0 || (game.vegasScoring && game.vegasWaste <= 0)) return false;
    game.turnDeck();
    return true;
}

}  // namespace

bool playSolverStep(GameScript& game, const solver::Step& step) {
    if (step.stock) return touchStock(game);
    Card* card = game.getCard(SolverBridge::cardName(step.card));
    Pile* target = game.getPile(SolverBridge::targetName(step.to));
    auto* handler = card ? dynamic_cast<DragCard*>(card->dragHandler()) : nullptr;
    // Checked before any card is lifted, so an early return leaves the table as it was.
    if (!handler || !target) return false;
    Pile* source = card->getPile();
    const std::vector<Card*> cards = pickUp(game, *card);
    if (cards.empty()) return false;
    pileDrag& drag = *handler->dragPile;
    drag.setSourcePile(source);
    drag.addCards(cards);
    const bool allowed = game.isMoveAllowed(drag, *target);
    if (allowed) {
        drag.moveToPile(*target);
        target->addCards(drag.cards);
        game.moveList.push_back(std::make_unique<MoveFromTo>(game, *source, *target, static_cast<int>(cards.size())));
    } else {
        // The cards left their pile in pickUp, so a refused move must hand them back here before
        // the drag pile is cleared.
        source->addCards(drag.cards);
    }
    drag.Clear();
    return allowed;
}
