// The deal, new games and replays, the touch switch and the frame loop of a started game.
#include <limits>
#include <set>

#include "cards/pileDeck.h"
#include "cards/pileTable.h"
#include "input/DragCard.h"
#include "table_fixture.h"

namespace {

// Checks a started game by stepping its frames and reading piles, card positions and flags. The
// fixture's startGame builds a new engine and game and begins the deal, `run` advances time, and
// `settle` gives the deal two seconds to finish. Cards belong to their piles as soon as the deal
// starts and only their movement takes time, so card order can be checked at once but positions
// need settling. Order is compared by string ids, listed from the bottom of a pile to its top.
std::vector<std::string> ids(const Pile& pile) {
    std::vector<std::string> out;
    for (const Card* card : pile.cards) out.push_back(card->stringId);
    return out;
}

}  // namespace

TEST_F(TableTest, FreshDealFillsTheTableauAndLeavesTwentyFourInTheStock) {
    startGame(1280, 720);
    settle();
    for (int i = 1; i <= 7; ++i) {
        const Pile& p = pile("PileTable" + std::to_string(i));
        // Stops the test on a wrong count, because the next line indexes the cards.
        ASSERT_EQ(p.count(), i);
        for (int j = 0; j < i; ++j) EXPECT_EQ(p.cards[j]->isVisible(), j == i - 1) << "pile " << i << " card " << j;
    }
    EXPECT_EQ(pile("PileDeck").count(), 24);
    for (const Card* card : pile("PileDeck").cards) EXPECT_FALSE(card->isVisible());
    // Pile i hides i - 1 cards: 0 + 1 + ... + 6 = 21.
    EXPECT_EQ(game->nbHiddenCards, 21);
    EXPECT_EQ(game->gameCode.size(), 104u);
}

TEST_F(TableTest, DealTakesCardsFromTheEndOfTheCardList) {
    startGame(1280, 720);
    std::vector<std::string> list;
    for (const auto& card : game->cardList) list.push_back(card->stringId);
    // Pile 1 takes the last card of the list, pile 2 the two before it, and so on down to index
    // 24. Each pile is filled completely before the next.
    EXPECT_EQ(ids(pile("PileTable1")), (std::vector<std::string>{list[51]}));
    EXPECT_EQ(ids(pile("PileTable2")), (std::vector<std::string>{list[50], list[49]}));
    EXPECT_EQ(ids(pile("PileTable3")), (std::vector<std::string>{list[48], list[47], list[46]}));
    EXPECT_EQ(ids(pile("PileTable7")),
              (std::vector<std::string>{list[30], list[29], list[28], list[27], list[26], list[25], list[24]}));
    // What is left stays in list order, so the front of the list is the bottom of the stock.
    EXPECT_EQ(ids(pile("PileDeck")), std::vector<std::string>(list.begin(), list.begin() + 24));
    std::string code;
    for (const auto& id : list) code += id;
    EXPECT_EQ(game->gameCode, code);
}

// Card k of the deal leaves the stock at (k - 1) x 0.04 s, flying at k x 0.01 - 1.2 in front of the others.
TEST_F(TableTest, EachDealtCardStartsAtItsOwnTime) {
    startGame(1280, 720);
    // Going pile by pile gives the order of dealing, so card k of the deal is dealt[k - 1]; card
    // 4, for example, is the first of pile 3.
    std::vector<Card*> dealt;
    for (int i = 1; i <= 7; ++i)
        for (Card* card : pile("PileTable" + std::to_string(i)).cards) dealt.push_back(card);
    const engine::Vec3 stock = pile("PileDeck").position();
    for (int k = 1; k <= 28; ++k) EXPECT_NEAR(dealt[k - 1]->gameobject->position().z, k * 0.01f - 1.2f, 1e-5f);
    // Millisecond steps are fine enough to check each start within 2.5 ms; a normal frame of about
    // 17 ms would blur it.
    const double step = 0.001;
    double now = 0.0;
    for (int k = 1; k <= 28; ++k) {
        const double start = (k - 1) * 0.04;
        // `now` carries on from card to card. Card 2 starts at 0.04 s, so it is checked near
        // 0.0375 s, still on the stock, and again near 0.0425 s, already moving.
        for (; now < start - 0.0025; now += step) engine->runFrame(step, false);
        const engine::Vec3 before = dealt[k - 1]->gameobject->position();
        EXPECT_NEAR(before.x, stock.x, 1e-5f) << "card " << k << " left early";
        for (; now < start + 0.0025; now += step) engine->runFrame(step, false);
        EXPECT_GT(std::abs(dealt[k - 1]->gameobject->position().x - stock.x), 1e-4f) << "card " << k << " late";
    }
}

TEST_F(TableTest, TopCardsTurnAfterTheirPileIsDealt) {
    startGame(1280, 720);
    const double step = 0.001;
    double now = 0.0;
    for (int i = 1; i <= 7; ++i) {
        const Card* top = pile("PileTable" + std::to_string(i)).lastCard();
        // Pile i is complete after i(i + 1)/2 cards, and its top card turns 0.1 s later: pile 3
        // after 6 cards, at 0.34 s, and pile 7 after 28, at 1.22 s.
        const double start = i * (i + 1) / 2 * 0.04 + 0.1;
        for (; now < start - 0.0025; now += step) engine->runFrame(step, false);
        EXPECT_FLOAT_EQ(top->gameobject->localEulerAngles().y, 0.0f) << "pile " << i;
        for (; now < start + 0.0025; now += step) engine->runFrame(step, false);
        EXPECT_LT(top->gameobject->localEulerAngles().y, -1.0f) << "pile " << i;
    }
    // Leaves time for the last pile's turn to finish before the final angle is checked.
    run(0.5);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FLOAT_EQ(pile("PileTable" + std::to_string(i)).lastCard()->gameobject->localEulerAngles().y, -180.0f);
}

TEST_F(TableTest, DealtCardsRestInTheirSlots) {
    startGame(1280, 720);
    settle();
    for (int i = 1; i <= 7; ++i) {
        const Pile& p = pile("PileTable" + std::to_string(i));
        const engine::Vec3 marker = p.position();
        for (int j = 0; j < i; ++j) {
            // Each card lies one hidden step lower and 0.01 nearer than the one beneath it, so the
            // third card of a pile is 0.03 in front of the marker.
            const engine::Vec3 slot{marker.x, marker.y - j * game->cardHideYSpace, marker.z - 0.01f * (j + 1)};
            expectNear(p.cards[j]->destinationPosition, slot);
            expectNear(p.cards[j]->gameobject->position(), slot);
        }
    }
}

TEST_F(TableTest, CardsBecomeTouchableAfterTheDealWaitInGameTime) {
    startGame(1280, 720);
    const auto touchable = [&] { return game->cardList.front()->dragHandler()->touchable; };
    // The wait ends between 1.10 and 1.15 s, which brackets the 28 x 0.04 = 1.12 s of the deal.
    // Cards and stock open to touch together.
    run(1.10);
    EXPECT_TRUE(game->distributing);
    EXPECT_FALSE(touchable());
    EXPECT_FALSE(game->deckPile->touchEnabled());
    run(0.05);
    EXPECT_FALSE(game->distributing);
    for (const auto& card : game->cardList) EXPECT_TRUE(card->dragHandler()->touchable);
    EXPECT_TRUE(game->deckPile->touchEnabled());
}

TEST_F(TableTest, ADialogDuringTheDealFreezesTheWaitAndTouchStaysOff) {
    startGame(1280, 720);
    run(0.5);
    game->showNewGame();
    run(3.0);
    EXPECT_TRUE(game->distributing);
    // Asking for touch during the deal must not work, or a card could be picked up before the deal
    // is over.
    game->setCardsAndPileDeckEnable(true);
    EXPECT_FALSE(game->cardList.front()->dragHandler()->touchable);
    game->hideNewGame(true);
    // The three seconds behind the dialog do not count: 0.5 + 0.55 = 1.05 s of game time is still
    // inside the wait, and another 0.1 s passes its end.
    run(0.55);
    EXPECT_TRUE(game->distributing);
    run(0.1);
    EXPECT_FALSE(game->distributing);
    EXPECT_TRUE(game->cardList.front()->dragHandler()->touchable);
}

TEST_F(TableTest, ReplayDealsTheSameLayoutAndNewGameShufflesFurther) {
    startGame(1280, 720);
    settle();
    // The piles as text, so any difference in what the dump says about a card makes the comparison
    // fail.
    const auto snapshot = [&] { return game->dumpState()["piles"].dump(); };
    game->resetGame(false);
    settle();
    // The reference is taken after one replay and compared with the next, so the replay must be
    // repeatable as well as keep the game code.
    const std::string first = snapshot();
    const std::string code = game->gameCode;
    game->resetGame(false);
    settle();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(game->gameCode, code);
    game->resetGame(true);
    settle();
    EXPECT_NE(game->gameCode, code);
    EXPECT_EQ(pile("PileDeck").count(), 24);
}

TEST_F(TableTest, ResetDuringTheDealLandsEveryCardAndDealsAgain) {
    startGame(1280, 720);
    run(0.3);
    game->resetGame(false);
    // 1.4 s after the first deal began its wait would have run out, but the second deal is only
    // 1.1 s old and must still be going.
    run(1.1);
    EXPECT_TRUE(game->distributing) << "the first deal's wait must not end the second deal early";
    settle();
    for (int i = 1; i <= 7; ++i) {
        const Pile& p = pile("PileTable" + std::to_string(i));
        ASSERT_EQ(p.count(), i);
        EXPECT_TRUE(p.lastCard()->isVisible());
        // Cards caught in flight by the reset must end at their destinations too.
        for (const Card* card : p.cards) expectNear(card->gameobject->position(), card->destinationPosition);
    }
}

TEST_F(TableTest, GameCodeRebuildsTheCardOrder) {
    startGame(1280, 720);
    const std::string code = game->gameCode;
    game->shuffleCards();
    game->shuffleCards();
    // If the shuffles had left the order as it was, the rebuild below would prove nothing.
    ASSERT_NE(game->buildGameCode(), code);
    game->arrangeCardListWithGameCode(code);
    EXPECT_EQ(game->buildGameCode(), code);
}

TEST_F(TableTest, SameSeedSameDealDifferentSeedDifferentDeal) {
    startGame(1280, 720, 1234);
    const std::string first = game->gameCode;
    // Starting again replaces both engine and game, so only the seed can make the two deals alike.
    startGame(1280, 720, 1234);
    EXPECT_EQ(game->gameCode, first);
    startGame(1280, 720, 1235);
    EXPECT_NE(game->gameCode, first);
}

TEST_F(TableTest, ClockWaitsForTheFirstActionUnlessResumed) {
    startGame(1280, 720);
    run(4.5);
    EXPECT_EQ(game->actualTime, 0);
    EXPECT_EQ(game->timeText, "TIME: 00:00");
    // Set by hand in place of a player's first action. The 4.5 s before it are not added
    // afterwards.
    game->firstMove = true;
    run(3.0);
    EXPECT_EQ(game->actualTime, 3);
    EXPECT_EQ(game->timeText, "TIME: 00:03");
}

TEST_F(TableTest, ClockStandsStillWhileGameTimeIsFrozen) {
    startGame(1280, 720);
    game->firstMove = true;
    // The extra 0.05 s keeps the checks off the edge of a second: 2.05 s reads 2, and one more
    // second after the dialog makes 3.05 s, which reads 3.
    run(2.05);
    game->showNewGame();
    run(5.0);
    EXPECT_EQ(game->actualTime, 2);
    game->hideNewGame(true);
    run(1.0);
    EXPECT_EQ(game->actualTime, 3);
}

TEST_F(TableTest, AnIdleWindowWakesOnlyForAClockSecondThePlayerSees) {
    constexpr double never = std::numeric_limits<double>::infinity();
    startGame(1280, 720);
    // Zero asks for the next frame at once; infinity means that nothing is due until some input
    // comes.
    EXPECT_EQ(engine->idleTime(), 0.0);  // the deal is moving
    settle();
    EXPECT_EQ(engine->idleTime(), never);  // the clock waits for the first action
    game->firstMove = true;
    run(0.3);
    // 0.3 s into a second leaves 0.7 s until the clock's text changes.
    EXPECT_NEAR(engine->idleTime(), 0.7, 0.02);
    game->showNewGame();
    run(0.5);
    EXPECT_EQ(engine->idleTime(), never);  // game time stands still behind the dialog
    game->hideNewGame(true);
    run(0.5);
    // Gives the game an object to show its toast on, which this test creates itself.
    game->txt = engine->scene().root().createChild("Toast");
    game->showToast("hello", 2);
    EXPECT_EQ(engine->idleTime(), 0.0);  // the toast fades frame by frame
    run(3.5);
    // With the toast gone, the wait is again at most the time to the next clock second.
    EXPECT_LE(engine->idleTime(), 1.0);
}

TEST_F(TableTest, ResumedGameClockRunsAtOnce) {
    startGame(1280, 720);
    // A loaded game starts the clock without firstMove being set.
    game->gameDataLoaded = true;
    run(2.05);
    EXPECT_EQ(game->actualTime, 2);
}

TEST_F(TableTest, BackKeyClosesTheDialogOrEndsTheApplication) {
    startGame(1280, 720);
    settle();
    game->showNewGame();
    engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
    // One frame is enough for the engine to handle the queued key.
    run(frame);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_TRUE(game->cardList.front()->dragHandler()->touchable);
    // The same key now finds no dialog open, so it asks to quit.
    engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
    run(frame);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(TableTest, GameCodeValidation) {
    std::string good;
    for (int i = 52; i >= 1; --i) good += (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(GameScript::validateGameCode(good), "");
    struct Case {
        std::string code;
        std::string mentions;
    };
    // Each bad code changes one thing in a good one: its length, a pair just outside 01 to 52, a
    // letter, or the last card replaced by a copy of the first.
    const Case cases[] = {
        {good.substr(0, 102), "104 characters"}, {good + "01", "104 characters"},
        {"00" + good.substr(2), "\"00\""},       {"53" + good.substr(2), "\"53\""},
        {"a1" + good.substr(2), "\"a1\""},       {good.substr(0, 102) + good.substr(0, 2), "appears twice"},
    };
    for (const auto& c : cases) {
        const std::string problem = GameScript::validateGameCode(c.code);
        EXPECT_NE(problem.find(c.mentions), std::string::npos) << c.code << " -> " << problem;
    }
}

TEST_F(TableTest, GivenDealIsDealtInsteadOfAShuffle) {
    std::string code;
    for (int i = 1; i <= 52; ++i) code += (i < 10 ? "0" : "") + std::to_string(i);
    // The code has to be given before the game starts, which is when the fixture runs this
    // function.
    startGameWith(1280, 720, [&](GameScript& g) { g.dealGameCode(code); });
    EXPECT_EQ(game->gameCode, code);
    EXPECT_EQ(ids(pile("PileTable1")), (std::vector<std::string>{"52"}));
    // Without its first card the code has 102 characters. It is refused with an exception, not
    // dealt in part.
    EXPECT_THROW(game->dealGameCode(code.substr(2)), std::invalid_argument);
}
