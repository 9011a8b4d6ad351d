/*
 * Splits one touch on the stock in two: the press draws cards or turns the waste over, and the
 * lift opens the information dialog if vegasWarningActivated is set by then.
 */
#include "input/TurnDeck.h"

#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"

void TurnDeck::touchBegan(const engine::Touch&) {
    if (!touchable || game_.hintModeOn || game_.hintCancelled) return;
    if (game_.deckPile->count() > 0) game_.drawCard(game_.cardsToDraw);
    else if (game_.wastePile->count() > 0) game_.turnDeck();
}

void TurnDeck::touchEnded(const engine::Touch&, bool overSameObject) {
    if (!overSameObject || !game_.vegasWarningActivated) return;
    game_.ClickInSound();
    game_.showInformationPopup();
    game_.vegasWarningActivated = false;
}
