// The scene start, the deal, new game and replay, and switching the table's touches on and off.
#include <stdexcept>
#include <utility>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "game/GameScript.h"
#include "game/Move.h"
#include "game/SolverController.h"
#include "persistence/GameDataLimits.h"

// Takes one of two ways to a playable table: a resumed game is shown as it was saved, while a new
// one creates, orders and deals the cards. The buttons, dialogs and solver are set up afterwards
// for both.
void GameScript::start() {
    startUpMetrics();
    engine_.setTargetFrameRate(60);
    generatePiles();
    // A deal given on the command line replaces the saved game; the saved settings and statistics still count.
    if (firstDeal_.empty()) gameDataLoaded = LoadGameData();
    else takeSavedSettings();
    streaks.read(engine_.preferences());
    if (gameDataLoaded) {
        showResumedGame();
    } else {
        // The cards must exist before either ordering, since a game code only rearranges cards
        // already in cardList.
        generateCards();
        if (firstDeal_.empty()) shuffleCards();
        else arrangeCardListWithGameCode(firstDeal_);
        addCardsToStockAndRebuildCode();
        applyArrangementForScreen();
        setBackgroundMaterial();
        setCardsAndPileDeckEnable(true);
        initGame();
    }
    connectNewGameButtons();
    setUpDialogs();
    connectAutoCompleteButtons();
    if (gameDataLoaded) showResumedWinPopup();
    readSolverSettings();
    // Compares the saved daily code with gameCode, so it has to wait until the load has filled it.
    recallDailyDeal();
    solver->dealt();
    // Registered near the end so that the first frame step finds the cards, piles and dialogs in
    // place.
    frameCallback_ = engine_.addFrameCallback([this] { frameStep(); });
    wakeSource_ = engine_.addWakeSource([this] { return untilNextFrameNeeded(); });
}

// The unshuffled order is suit by suit, at index suit x 13 + rank - 1: index 14 is rank 2 of suit
// 1.
void GameScript::generateCards() {
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            cardList.push_back(std::make_unique<Card>(static_cast<Card::Suit>(s), static_cast<Card::Rang>(r), *this));
}

void GameScript::shuffleCards() { random_.shuffle(cardList); }

// Expects cardsToDraw and vegasScoring to hold the new game's settings already. If the solver has
// no deal ready for them, a plain shuffle is dealt, and the player is told when winnable deals are
// switched on.
void GameScript::dealNewCards() {
    if (const auto proven = solver->takeWinnableDeal(cardsToDraw, vegasScoring)) {
        arrangeCardListWithGameCode(*proven);
        return;
    }
    shuffleCards();
    if (solver->winnableDeals()) showToast(text("WINNABLE_DEAL_NOT_READY"), 3);
}

void GameScript::initGame() {
    gameState = GameState::playing;
    deckPile->initDraw();
    // Has to come before distributeCards, which sets the flag that makes this call do nothing.
    setCardsAndPileDeckEnable(false);
    distributeCards(0.0f);
    resetGameValues();
}

// Deals column by column, 1 + 2 + ... + 7 = 28 cards, starting one every 0.04 seconds. From a
// delay of 0 the touches come back after 28 x 0.04 = 1.12 seconds.
void GameScript::distributeCards(float initDelay) {
    distributing = true;
    DistributeSound();
    int k = 0;
    for (int i = 1; i <= 7; ++i) {
        pileTable& pile = *tablePile[i - 1];
        for (int j = 0; j < i; ++j) {
            ++k;
            Card* card = deckPile->getCard();
            const engine::Vec3 at = card->gameobject->position();
            // The move's lift then puts card k at k x 0.01 - 1.2 while it flies, each in front of the last.
            card->destinationPosition = {at.x, at.y, static_cast<float>(k) * 0.01f - 0.6f};
            card->moveToPile(pile, initDelay);
            pile.addCard(card);
            initDelay += 0.04f;
        }
        // The delay has already moved on by one card, so the turn starts 0.14 seconds after this
        // card sets off.
        pile.lastCard()->flip(flipTime * 0.5f, initDelay + 0.1f);
    }
    WaitBeforeEnableCards(initDelay);
}

void GameScript::WaitBeforeEnableCards(float seconds) {
    // Only the latest deal's wait may hand the table back to the player.
    timedSteps_.cancel(enableCardsTimer_);
    enableCardsTimer_ = timedSteps_.after(seconds, [this] {
        enableCardsTimer_ = -1;
        // Cleared first, or the call below would return without enabling anything.
        distributing = false;
        setCardsAndPileDeckEnable(true);
    });
}

void GameScript::resetGameValues() {
    // The seven columns hide 0 + 1 + ... + 6 = 21 cards.
    nbHiddenCards = 21;
    nbVisibleCardOnWaste = 0;
    // Choices made during the last game are kept in the Next fields and take effect only here.
    cardsToDraw = cardsToDrawNext;
    noMoreMove = possibleNoMoreMove = vegasWarningActivated = false;
    gameState = GameState::playing;
    isGameWon = false;
    undoMoveCount = actualTime = scoreTime = score = move = 0;
    vegasScoring = vegasScoringNext;
    vegasCumulative = vegasCumulativeNext;
    cardHideYSpacePortrait = 0.3f;
    cardHideYSpaceLandScape = 0.13f;
    if (vegasScoring) {
        // Noted before this deal's charge of 52, so it keeps the total from before the deal.
        previousVegasScoreCumulative = vegasScoreCumulative;
        if (!vegasCumulative) vegasScore = 0;
        alterScoreVegas(-52);
        vegasWaste = cardsToDraw;
        alterVegasWaste(-1);
    } else {
        deckPile->UpdateTexture("Textures/Piles/emptyPileDeck");
    }
    firstMove = false;
    int& played = cardsToDraw == 1 ? gamesPlayed1 : gamesPlayed3;
    played = engine::addSaturating(played, 1, 0, persistence::kMaxCount);
    if (landscape) correctOrientationPileWasteToLandscape();
    else correctOrientationPileWasteToPortrait();
}

// With newGame the cards are put in a new order; without it cardList keeps its order, so the same
// deal is played again or a code just arranged is dealt.
void GameScript::resetGame(bool newGame) {
    // The game being left behind unwon ends its draw mode's streak.
    if (gameState != GameState::gamewon) streaks.ended(engine_.preferences(), cardsToDraw);
    // A replay of the daily deal is still the daily deal.
    if (newGame) dailyInPlay.clear();
    dailyPending = false;
    solver->dealStarting();
    // The streak test above needs the old gameState and cardsToDraw, which this overwrites.
    // dealNewCards below needs the new settings, so this belongs between them.
    resetGameValues();
    stopCardsITweens();
    if (autocompleteButton) {
        engine_.tweens().cancelAll(*autocompleteButton);
        autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
        autocompleteButton->setActive(false);
    }
    if (undoButton) undoButton->setActive(true);
    // When a deal is still running this does nothing, but that deal switched the touches off
    // before it began.
    setCardsAndPileDeckEnable(false);
    UpdateMoveDisplay();
    UpdateScoreDisplay();
    UpdateTimeDisplay();
    for (const auto& pile : pileList) pile->Clear();
    if (newGame) dealNewCards();
    addCardsToStockAndRebuildCode();
    // Told only after the stock and gameCode have been rebuilt for the new deal.
    solver->dealt();
    deckPile->initDraw();
    distributeCards(0.0f);
    moveList.clear();
    closeDialogsForNewDeal();
    // The clock of a resumed game runs at once; clearing this makes it wait for the first move
    // again.
    gameDataLoaded = false;
    requestInterstitial();
}

void GameScript::stopCardsITweens() {
    auto& tweens = engine_.tweens();
    for (const auto& card : cardList)
        for (int handle :
             {card->currentMove, card->currentRotate, card->wrongMove1, card->wrongMove2, card->wrongMove3})
            tweens.finish(handle);
}

// Expects empty piles, since it adds all the cards to the stock without taking them from anywhere.
// Cards left face up by the last game are turned down without animation.
void GameScript::addCardsToStockAndRebuildCode() {
    gameCode.clear();
    for (const auto& card : cardList) {
        gameCode += card->stringId;
        if (card->isVisible()) card->flipWithoutAnimation();
        deckPile->addCard(card.get());
    }
}

std::string GameScript::buildGameCode() const {
    std::string code;
    for (const auto& card : cardList) code += card->stringId;
    return code;
}

// Returns an empty text for a good code, otherwise the reason. Since 52 numbers from 1 to 52
// without a repeat leave none out, there is no separate test for missing cards.
std::string GameScript::validateGameCode(const std::string& gc) {
    if (gc.size() != 104)
        return "a game code has 104 characters (52 two-digit card numbers), this one has " + std::to_string(gc.size());
    // Indexed directly by card number from 1 to 52, so slot 0 stays unused.
    bool seen[53] = {};
    for (std::size_t i = 0; i < gc.size(); i += 2) {
        const std::string piece = gc.substr(i, 2);
        const bool digits = piece[0] >= '0' && piece[0] <= '9' && piece[1] >= '0' && piece[1] <= '9';
        // A piece such as "5x" becomes 0 and is turned down by the range test below.
        const int number = digits ? (piece[0] - '0') * 10 + (piece[1] - '0') : 0;
        if (number < 1 || number > 52)
            return "\"" + piece + "\" at position " + std::to_string(i + 1) + " is not a card number from 01 to 52";
        if (seen[number]) return "card " + piece + " appears twice";
        seen[number] = true;
    }
    return {};
}

// Each card named is moved out and leaves a null pointer behind, which is why the loops test the
// pointer before using it. A number that appears twice therefore finds nothing the second time,
// and no card is duplicated.
void GameScript::arrangeCardListWithGameCode(const std::string& gc) {
    std::vector<std::unique_ptr<Card>> arranged;
    for (std::size_t i = 0; i + 1 < gc.size(); i += 2) {
        const std::string piece = gc.substr(i, 2);
        for (auto& card : cardList)
            if (card && card->stringId == piece) arranged.push_back(std::move(card));
    }
    // Cards the code did not name would otherwise be lost with their objects still on the table.
    for (auto& card : cardList)
        if (card) arranged.push_back(std::move(card));
    cardList = std::move(arranged);
}

void GameScript::dealGameCode(const std::string& gc) {
    const std::string problem = validateGameCode(gc);
    if (!problem.empty()) throw std::invalid_argument("Bad game code: " + problem);
    // Before start() has made the cards there is nothing to arrange, so the code is kept and
    // start() deals it in place of the saved game.
    if (cardList.empty()) {
        firstDeal_ = gc;
        return;
    }
    arrangeCardListWithGameCode(gc);
    resetGame(false);
}

// Calls made during a deal are dropped, not remembered; WaitBeforeEnableCards switches the touches
// on when the deal ends.
void GameScript::setCardsAndPileDeckEnable(bool enable) {
    if (distributing) return;
    for (const auto& card : cardList) card->setTouchEnable(enable);
    deckPile->setTouchEnable(enable);
}
