// The stock and the waste: drawing one or three, turning the waste over, and the count of fanned waste cards.
// The Vegas redeal counter and its stock marker (alterVegasWaste) live with the scores, since every deal sets them.
#include <algorithm>
#include <memory>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"
#include "game/MoveDeck.h"
#include "game/MoveTurnDeck.h"

void GameScript::drawCard(int amount) {
    const float s = cardWasteXSpace;
    if (amount != 1) {
        // Close the old fan: its cards join the grouped place under the new ones.
        const int closing = std::min(amount - 1, wastePile->count());
        for (int i = 0; i < closing; ++i) wastePile->cards[wastePile->count() - 1 - i]->groupInWastePile();
    }
    int drawn = 0;
    for (int j = 1; j <= amount; ++j) {
        Card* card = deckPile->getCard();
        if (!card) break;
        const float fanPlace = amount == 1 ? 0.0f : -s * static_cast<float>(amount - j);
        card->moveToPile(*wastePile, flipTime, flipEaseType, false, fanPlace);
        wastePile->addCard(card);
        wastePile->lastCard()->flip();
        ++drawn;
    }
    moveList.push_back(std::make_unique<MoveDeck>(*this, drawn, nbVisibleCardOnWaste));
    nbVisibleCardOnWaste = drawn;
    checkNoMoreMoveAfterDrawCard();
}

void GameScript::turnDeck() {
    if (vegasScoring && vegasWaste <= 0) {
        vegasWarningActivated = true;
        return;
    }
    // The first card is lifted well in front, so the returning cards pass over the stock's marker.
    float lift = -1.0f;
    while (Card* card = wastePile->getCard()) {
        card->moveToPile(*deckPile, flipTime, flipEaseType, false, 0.0f, lift);
        card->flip();
        deckPile->addCard(card);
        lift = 0.0f;
    }
    moveList.push_back(std::make_unique<MoveTurnDeck>(*this, cardsToDraw, nbVisibleCardOnWaste));
    nbVisibleCardOnWaste = 0;
    if (vegasScoring) alterVegasWaste(-1);
}

void GameScript::checkAndUpdateNbVisibleCardOnWaste(const Pile* from, const Pile* to) {
    int visible = nbVisibleCardOnWaste;
    if (from == wastePile) --visible;
    if (to == wastePile) ++visible;
    visible = std::min(visible, cardsToDraw);
    if (visible <= 0) visible = wastePile->count() > 0 ? 1 : 0;
    nbVisibleCardOnWaste = visible;
}
