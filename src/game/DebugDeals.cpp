// The developer deals: fixed arrangements in place of a shuffled deal, for trying the table layout and the end
// of a game. Only the automation mode and the --debug-deal option reach them.
#include <stdexcept>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "game/Move.h"
#include "persistence/GameDataLimits.h"

namespace {

// An empty pile takes nothing, so the kings must be placed by other means. A red card of rank 12
// fits on a black one of rank 13.
bool fitsOn(const Card& card, const Pile& pile) {
    const Card* top = pile.lastCard();
    return top && static_cast<int>(top->rang) == static_cast<int>(card.rang) + 1 && top->isRed() != card.isRed();
}

}  // namespace

const std::vector<std::string>& GameScript::debugDealNames() {
    static const std::vector<std::string> names{"autocomplete", "pileplacement", "normalheight", "maxheight"};
    return names;
}

void GameScript::playDebugDeal(const std::string& name) {
    // The deal is chosen before anything is touched, so an unknown name throws with the current
    // game still intact.
    void (GameScript::*deal)() = nullptr;
    if (name == "autocomplete") deal = &GameScript::initGameDebugAutoComplete;
    else if (name == "pileplacement") deal = &GameScript::initGameDebugPilePlacement;
    else if (name == "normalheight") deal = &GameScript::initGameDebugNormalHeight;
    else if (name == "maxheight") deal = &GameScript::initGameDebugMaxHeight;
    if (!deal)
        throw std::invalid_argument("no developer deal \"" + name +
                                    "\" (autocomplete, pileplacement, normalheight or maxheight)");
    prepareDebugDeal();
    (this->*deal)();
}

void GameScript::prepareDebugDeal() {
    // Whatever runs on the table ends first: a deal still flying, an auto-complete run, a won game's dialog.
    autoCompleteSteps_.cancel();
    autoCompleting = false;
    // Left waiting, this timer would switch the table's touches on in the middle of a later deal.
    timedSteps_.cancel(enableCardsTimer_);
    enableCardsTimer_ = -1;
    // setCardsAndPileDeckEnable does nothing while this is set, so the developer deals could not
    // hand the table to the player.
    distributing = false;
    stopCardsITweens();
    withdrawAutoComplete();
    closeDialogsForNewDeal();
    // The piles only point to the cards, which cardList owns. They are emptied first so that no
    // card stands in a pile and in the stock at once.
    for (const auto& pile : pileList) pile->Clear();
    addCardsToStockAndRebuildCode();
    moveList.clear();
}

// The index counts in cardList, not in the stock, and the card must still be in the stock. It lies
// face down there after prepareDebugDeal, so one flip turns it face up.
void GameScript::sendDebugCard(int index, Pile& pile, bool faceUp) {
    Card* card = cardList[index].get();
    card->moveToPile(pile);
    deckPile->removeCard(card);
    pile.addCard(card);
    if (faceUp) card->flip();
}

// Moves no card at all: the 52 cards stay in the stock and the other piles stay empty.
void GameScript::initGameDebugPilePlacement() {
    deckPile->initDraw();
    nbVisibleCardOnWaste = 0;
    nbHiddenCards = 21;
    setCardsAndPileDeckEnable(true);
}

// Puts 12 face-up cards on the first column and 12 on the last, in cardList order without regard
// to rank or colour, and leaves 28 in the stock.
void GameScript::initGameDebugNormalHeight() {
    deckPile->initDraw();
    for (int i = 0; i <= 11; ++i) sendDebugCard(i, *tablePile[0], true);
    for (int i = 12; i <= 23; ++i) sendDebugCard(i, *tablePile[6], true);
    nbVisibleCardOnWaste = 0;
    nbHiddenCards = 21;
    setCardsAndPileDeckEnable(true);
}

// The face-down cards go first so that they lie under the face-up ones. The first column gets 4 +
// 12 = 16 cards and the last 6 + 12 = 18, which leaves 18 in the stock.
void GameScript::initGameDebugMaxHeight() {
    deckPile->initDraw();
    for (int i = 0; i <= 3; ++i) sendDebugCard(i, *tablePile[0], false);
    for (int i = 4; i <= 9; ++i) sendDebugCard(i, *tablePile[6], false);
    for (int i = 10; i <= 21; ++i) sendDebugCard(i, *tablePile[0], true);
    for (int i = 22; i <= 33; ++i) sendDebugCard(i, *tablePile[6], true);
    nbVisibleCardOnWaste = 0;
    nbHiddenCards = 21;
    setCardsAndPileDeckEnable(true);
}

void GameScript::initGameDebugAutoComplete() {
    // A game still marked as won would make checkForAutoComplete withdraw the button instead of
    // offering it.
    gameState = GameState::playing;
    isGameWon = false;
    deckPile->initDraw();
    int kings = 0;
    for (int i = 0; i < static_cast<int>(cardList.size()) && kings < 4; ++i)
        if (cardList[i]->rang == Card::Rang::King) sendDebugCard(i, *tablePile[kings++], true);
    // Each pass places every card whose successor of the other colour already tops one of the four runs.
    for (int placed = 0; placed < 48;) {
        const int before = placed;
        // A copy is walked because removeCard changes the stock's own list during the loop.
        const std::vector<Card*> stock = deckPile->cards;
        for (Card* card : stock) {
            for (int p = 0; p < 4; ++p) {
                if (!fitsOn(*card, *tablePile[p])) continue;
                card->moveToPile(*tablePile[p]);
                card->flip();
                deckPile->removeCard(card);
                tablePile[p]->addCard(card);
                ++placed;
                // A card can fit two runs at once, as a red queen fits both black kings, but it
                // may be placed only once.
                break;
            }
        }
        // A pass that places nothing would repeat without end, since the next one would find the
        // same tops.
        if (placed == before) {
            engine::log::error("The auto-complete deal could not place the cards left in the stock");
            break;
        }
    }
    nbVisibleCardOnWaste = 0;
    // The offer below needs this at 0, as well as an empty stock and an empty waste.
    nbHiddenCards = 0;
    setCardsAndPileDeckEnable(true);
    checkForAutoComplete();
    // Set before the games-played counter is picked, which depends on it.
    cardsToDraw = cardsToDrawNext;
    score = 125;
    move = 151;
    actualTime = 100;
    scoreTime = 0;
    vegasScoring = false;
    vegasCumulative = false;
    deckPile->UpdateTexture("Textures/Piles/emptyPileDeck");
    firstMove = false;
    int& played = cardsToDraw == 1 ? gamesPlayed1 : gamesPlayed3;
    played = engine::addSaturating(played, 1, 0, persistence::kMaxCount);
    UpdateScoreDisplay();
    UpdateMoveDisplay();
    UpdateTimeDisplay();
}
