// Score, Vegas balance, move count, the clock with its penalty, the display texts and the sound triggers.
#include "cards/pileDeck.h"
#include "table_fixture.h"

namespace {

// Drives the score, clock and move methods of GameScript directly, without playing cards, and
// checks both the numbers and the strings shown. One clockTick stands for one second, so tick
// compresses minutes of play into a loop. A standard and a Vegas score are kept side by side, and
// the scoring mode decides which of them scoreText shows. Mode choices go into the "Next" fields
// and count from the following deal, so tests set them either in the startGameWith callback or
// before resetGame.
void tick(GameScript& game, int seconds) {
    for (int i = 0; i < seconds; ++i) game.clockTick();
}

// Changes just the pending pair. In a running game nothing moves until a deal takes the values
// over.
void setScoring(GameScript& g, bool vegas, bool cumulative) {
    g.vegasScoringNext = vegas;
    g.vegasCumulativeNext = cumulative;
}

}  // namespace

TEST_F(TableTest, StandardScoreNeverFallsBelowZero) {
    startGame(1280, 720);
    game->alterScore(3);
    // Starts the penalty period afresh, so that 30 ticks bring exactly one penalty: 3 - 5 would be
    // -2 and is held at 0.
    game->scoreTime = 0;
    tick(*game, 30);
    EXPECT_EQ(game->score, 0);
    // The result of 10, not 8, shows that the limit is applied to the stored score and not just to
    // its display.
    game->alterScore(10);
    EXPECT_EQ(game->score, 10);
    EXPECT_EQ(game->scoreText, "SCORE: 10");
    game->score = 4;
    game->alterScore(-10);  // undoing a +10 after the penalty ate most of it
    EXPECT_EQ(game->score, 0);
}

TEST_F(TableTest, ClockPenaltyEveryThirtySecondsOnTheStandardScoreOnly) {
    startGameWith(1280, 720, [](GameScript& g) { setScoring(g, true, false); });
    game->score = 20;
    // One tick short of the penalty. The thirtieth takes 20 to 15 and sets scoreTime back to 0,
    // while actualTime goes on to 30 and the Vegas balance stays at -52.
    tick(*game, 29);
    EXPECT_EQ(game->score, 20);
    EXPECT_EQ(game->scoreTime, 29);
    tick(*game, 1);
    EXPECT_EQ(game->score, 15);
    EXPECT_EQ(game->scoreTime, 0);
    EXPECT_EQ(game->vegasScore, -52);
    EXPECT_EQ(game->actualTime, 30);
    EXPECT_EQ(game->timeText, "TIME: 00:30");
}

TEST_F(TableTest, PlainVegasStartsEveryGameAtTheBuyIn) {
    startGameWith(1280, 720, [](GameScript& g) { setScoring(g, true, false); });
    EXPECT_EQ(game->scoreText, "SCORE: -52$");
    // Three times 5 on the buy-in of -52 gives -37.
    for (int i = 0; i < 3; ++i) game->alterScoreVegas(5);
    EXPECT_EQ(game->scoreText, "SCORE: -37$");
    game->alterScore(5);  // waste to tableau: only the hidden standard score moves
    EXPECT_EQ(game->scoreText, "SCORE: -37$");
    EXPECT_EQ(game->score, 5);
    // Back to -52 and not -89, since a plain Vegas deal drops the balance of the game before.
    game->resetGame(true);
    EXPECT_EQ(game->scoreText, "SCORE: -52$");
}

TEST_F(TableTest, CumulativeVegasCarriesTheBalanceIntoTheNextDeal) {
    startGameWith(1280, 720, [](GameScript& g) { setScoring(g, true, true); });
    EXPECT_EQ(game->vegasScore, -52);
    // -52 + 20 = -32. The next deal takes its 52 from that balance, giving -84, and
    // previousVegasScoreCumulative keeps the -32 from before the buy-in.
    game->alterScoreVegas(20);
    EXPECT_EQ(game->scoreText, "SCORE: -32$");
    game->resetGame(true);
    EXPECT_EQ(game->scoreText, "SCORE: -84$");
    EXPECT_EQ(game->previousVegasScoreCumulative, -32);
}

TEST_F(TableTest, StandardScoringIgnoresVegasAmounts) {
    startGame(1280, 720);
    game->alterScoreVegas(5);
    EXPECT_EQ(game->vegasScore, 0);
    EXPECT_EQ(game->scoreText, "SCORE: 0");
}

TEST_F(TableTest, ScoringModeChangesWaitForTheNextDeal) {
    startGame(1280, 720);
    setScoring(*game, true, false);
    game->cardsToDrawNext = 3;
    // Both settings were changed above, yet the running game keeps standard scoring and draw one
    // until the reset below.
    EXPECT_FALSE(game->vegasScoring);
    EXPECT_EQ(game->cardsToDraw, 1);
    game->resetGame(true);
    EXPECT_TRUE(game->vegasScoring);
    EXPECT_EQ(game->cardsToDraw, 3);
}

TEST_F(TableTest, VegasRedealMarkerAfterTheDeal) {
    struct Case {
        int draw;
        int redeals;
        const char* marker;
    };
    // In Vegas mode draw one allows no redeal and shows the crossed pile at once; draw three
    // starts with two redeals and the plain empty pile.
    const Case cases[] = {{1, 0, "Textures/Piles/emptyPileDeckCross"}, {3, 2, "Textures/Piles/emptyPileDeck"}};
    for (const auto& c : cases) {
        // The callback sets the modes before the first deal, which is what fixes vegasWaste and
        // the marker.
        startGameWith(1280, 720, [&](GameScript& g) {
            setScoring(g, true, false);
            g.cardsToDrawNext = c.draw;
        });
        EXPECT_EQ(game->vegasWaste, c.redeals);
        EXPECT_EQ(game->deckPile->texture->path(), c.marker);
    }
}

TEST_F(TableTest, MovesCountAndShow) {
    startGame(1280, 720);
    EXPECT_EQ(game->moveText, "MOVE: 0");
    game->alterMove(1);
    game->alterMove(1);
    EXPECT_EQ(game->moveText, "MOVE: 2");
    game->resetGame(false);
    EXPECT_EQ(game->moveText, "MOVE: 0");
}

TEST_F(TableTest, DealCountsAGamePlayedForItsDrawMode) {
    startGame(1280, 720);
    // The opening deal already counts as a game, in draw-one mode.
    EXPECT_EQ(game->gamesPlayed1, 1);
    game->cardsToDrawNext = 3;
    // The first reset takes over draw three, so both resets add to gamesPlayed3 and the draw-one
    // count stays at 1.
    game->resetGame(true);
    game->resetGame(false);
    EXPECT_EQ(game->gamesPlayed1, 1);
    EXPECT_EQ(game->gamesPlayed3, 2);
}

TEST(SecondsToString, MinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes aren't folded into hours: 6000 / 60 = 100 gives a three-digit "100:00".
    const Case cases[] = {{0, "00:00"},   {9, "00:09"},   {10, "00:10"},   {75, "01:15"},
                          {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(GameScript::secondsToString(c.seconds), c.text) << c.seconds;
}

TEST_F(TableTest, SoundTriggersPlayTheirClipsOnlyWithSoundOn) {
    startGame(1280, 720);
    // The opening deal has played its clip by now, so the history starts with one entry.
    EXPECT_EQ(engine->audio().history(), (std::vector<std::string>{"Sounds/deal"}));
    using Trigger = void (GameScript::*)();
    struct Case {
        Trigger trigger;
        const char* clip;
    };
    const Case cases[] = {
        {&GameScript::ClickInSound, "Sounds/clickIn"},   {&GameScript::ClickOutSound, "Sounds/clickOut"},
        {&GameScript::CardTurnSound, "Sounds/cardTurn"}, {&GameScript::CardSlideSound, "Sounds/cardSlide"},
        {&GameScript::BonusSound, "Sounds/bonus"},       {&GameScript::WrongMoveSound, "Sounds/wrongMove"},
        {&GameScript::WinSound, "Sounds/win"},           {&GameScript::DistributeSound, "Sounds/deal"},
    };
    for (const auto& c : cases) {
        (game.get()->*c.trigger)();
        EXPECT_EQ(engine->audio().current(), c.clip);
    }
    // One clip from the opening deal plus the eight triggers.
    EXPECT_EQ(engine->audio().history().size(), 9u);
    game->soundOn = false;
    for (const auto& c : cases) (game.get()->*c.trigger)();
    // A fresh deal would add its own clip; with sound off the count stays at 9, as it does for the
    // triggers.
    game->resetGame(true);
    EXPECT_EQ(engine->audio().history().size(), 9u);
}
