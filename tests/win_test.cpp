// Winning: the time bonus, the statistics with their new-best markers, the fly-away, the auto-complete run with
// its timings and its stop rule, the win recorded at quit, and the developer deals.
#include <unistd.h>

#include <filesystem>

#include "cards/pileSuit.h"
#include "engine/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "app/SolitaireGame.h"
#include "input_fixture.h"
#include "temp_folder.h"

namespace {

using Popup = GameScript::Popup;

// A missing object and an object without a Text component both give a marker string, so a wrong
// path fails the comparison with a readable message instead of a null access.
std::string textOf(engine::SceneObject* object) {
    const auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text>";
}

// Every card on its foundation, ace first, so the next frame's win test passes.
std::map<std::string, std::string> allOnFoundations() {
    std::map<std::string, std::string> table;
    // The order of the piles must match the suit letters in "dhsc" below, since one index picks
    // both. Index 0 builds "Ad 2d ... Kd" for PileDiamond; swapping two names would put suits on
    // foundations that are not theirs.
    const char* names[] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int s = 0; s < 4; ++s)
        for (const char* rank : ranks)
            table[names[s]] += std::string(table[names[s]].empty() ? "" : " ") + rank + "dhsc"[s];
    return table;
}

}  // namespace

// The game scene with its interface, so the win and auto-complete dialogs are the real ones.
class WinTest : public InputTest {
protected:
    WinTest() {
        // The hook is stored in the constructor because gtest runs that before SetUp. The
        // interface is made ahead of loadScene, so the scene finds it when it builds its dialogs.
        sceneSetup = [this](engine::Engine& e) {
            interface = std::make_unique<engine::ui::UiRoot>(e);
            e.loadScene("Game");
        };
    }
    void TearDown() override {
        // Taken down in the reverse order of building: the game first, then the interface, and the
        // base fixture last. The interface was built on the engine and must not outlive it.
        game.reset();
        interface.reset();
        InputTest::TearDown();
    }
    // A fresh game with other next-game choices; the interface of the old engine goes before it.
    void restart(bool vegas, int draw) {
        game.reset();
        interface.reset();
        // Starting again goes through sceneSetup, which makes a new interface for the new engine.
        // Pointers and references into the old game are invalid from here on.
        startWith(vegas, draw);
    }

    engine::SceneObject* win(const std::string& path) { return game->winPopup->find(path); }
    // Each row of the win dialog, such as Score, Moves or Time, carries a child named NewBest that
    // is switched on for a new best. The row must exist, for the result of the lookup is not
    // checked for null.
    bool marker(const char* row) { return win(std::string(row) + "/NewBest")->activeSelf(); }
    bool allTableauEmpty() const {
        return std::all_of(game->tablePile.begin(), game->tablePile.end(),
                           [](const Pile* p) { return p->count() == 0; });
    }

    std::unique_ptr<engine::ui::UiRoot> interface;
};

TEST_F(WinTest, StatisticsAndNewBestMarkers) {
    // The same four figures serve as the bests before the win and those expected after it. A zero
    // for moves or time means that none is stored yet: otherwise 120 moves could not beat a stored
    // 0 in the first case.
    struct Stored {
        int score, vegas, moves, time;
    };
    struct Case {
        const char* what;
        int draw;
        bool vegas;
        Stored stored;
        int score, vegasScore, moves, time;
        // There is a single score flag for both kinds of scoring. In a Vegas game it refers to the
        // Vegas score, so 9000 + 3500 standard points neither set it nor replace a stored best of
        // 100.
        bool newScore, newMoves, newTime;
        Stored after;
    };
    // Scores are judged after the time bonus: 700000 / 200 s = 3500.
    const Case cases[] = {
        {"a first win marks moves and time",
         1,
         false,
         {0, 0, 0, 0},
         500,
         0,
         120,
         200,
         true,
         true,
         true,
         {4000, 0, 120, 200}},
        {"an equal score is no new best",
         1,
         false,
         {4000, 0, 100, 150},
         500,
         0,
         120,
         200,
         false,
         false,
         false,
         {4000, 0, 100, 150}},
        {"fewer moves and a shorter time beat the bests",
         1,
         false,
         {9000, 0, 130, 250},
         500,
         0,
         120,
         200,
         false,
         true,
         true,
         {9000, 0, 120, 200}},
        {"draw three, standard: a better score is marked",
         3,
         false,
         {3000, 77, 100, 100},
         500,
         0,
         120,
         200,
         true,
         false,
         false,
         {4000, 77, 100, 100}},
        {"draw three, Vegas: only the Vegas score is judged",
         3,
         true,
         {100, 150, 100, 100},
         9000,
         140,
         120,
         200,
         false,
         false,
         false,
         {100, 150, 100, 100}},
        {"draw three, Vegas: a better Vegas score is marked, the standard best stays",
         3,
         true,
         {100, 150, 100, 100},
         9000,
         208,
         120,
         200,
         true,
         false,
         false,
         {100, 208, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.vegas, c.draw);
        // The references must be taken after restart, which replaces the game object. They let the
        // checks below read the values the win has written, while won and otherWon are copies that
        // keep the old counts for comparison.
        int& bestScore = c.draw == 1 ? game->bestScore1 : game->bestScore3;
        int& bestVegas = c.draw == 1 ? game->bestVegasScore1 : game->bestVegasScore3;
        int& bestMoves = c.draw == 1 ? game->bestMoves1 : game->bestMoves3;
        int& bestTime = c.draw == 1 ? game->bestTime1 : game->bestTime3;
        const int won = c.draw == 1 ? game->gamesWon1 : game->gamesWon3;
        const int otherWon = c.draw == 1 ? game->gamesWon3 : game->gamesWon1;
        bestScore = c.stored.score;
        bestVegas = c.stored.vegas;
        bestMoves = c.stored.moves;
        bestTime = c.stored.time;
        layoutOnly(allOnFoundations());
        game->score = c.score;
        game->vegasScore = c.vegasScore;
        game->move = c.moves;
        game->actualTime = c.time;
        // One frame is enough: the win test passes, the bonus is added, the bests are updated and
        // the dialog is filled. The figures above therefore have to be in place before it runs.
        run(frame);
        ASSERT_EQ(game->gameState, GameState::gamewon);
        EXPECT_EQ(marker("Score"), c.newScore);
        EXPECT_EQ(marker("Moves"), c.newMoves);
        EXPECT_EQ(marker("Time"), c.newTime);
        EXPECT_EQ(bestScore, c.after.score);
        EXPECT_EQ(bestVegas, c.after.vegas);
        EXPECT_EQ(bestMoves, c.after.moves);
        EXPECT_EQ(bestTime, c.after.time);
        EXPECT_EQ(c.draw == 1 ? game->gamesWon1 : game->gamesWon3, won + 1);
        // Draw-one and draw-three games keep separate statistics, so a win must leave the other
        // mode's count alone.
        EXPECT_EQ(c.draw == 1 ? game->gamesWon3 : game->gamesWon1, otherWon);
    }
}

// The bonus is the whole part of 700000 divided by the seconds: 100 s give 7000, and 99 s give
// 7070.7, cut to 7070, so 125 becomes 7195. A clock at 0 earns nothing and must not lead to a
// division by zero.
TEST_F(WinTest, TimeBonusAndTheScoreTheDialogShows) {
    struct Case {
        const char* what;
        bool vegas;
        int time;
        int score;
        // Kept apart from score because the two differ under Vegas rules: the bonus raises the
        // standard score to 7125 while the dialog shows 208.
        std::string shownScore;
        // What rises from the score display; empty for nothing.
        std::string rising;
    };
    const Case cases[] = {
        {"100 s earn 7000", false, 100, 7125, "7125", "7000"},
        {"no bonus with 0 s on the clock", false, 0, 125, "125", ""},
        {"the bonus goes to the standard score under Vegas while the dialog shows the Vegas score", true, 100, 7125,
         "208", "7000"},
        {"an odd clock drops the fraction", false, 99, 125 + 7070, "7195", "7070"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart(c.vegas, 1);
        layoutOnly(allOnFoundations());
        game->score = 125;
        game->vegasScore = 208;
        game->move = 151;
        game->actualTime = c.time;
        run(frame);
        EXPECT_EQ(game->score, c.score);
        EXPECT_EQ(textOf(win("Score/Value")), c.shownScore);
        EXPECT_EQ(textOf(win("Moves/Value")), "151");
        EXPECT_EQ(textOf(win("Time/Value")), GameScript::secondsToString(c.time));
        EXPECT_EQ(game->currentPopup, Popup::win);
        EXPECT_TRUE(game->isGameWon);
        const engine::SceneObject* rising = engine->scene().root().find("RisingText");
        // Checks both directions: a bonus must produce a rising text, and a game without one must
        // not. When none is expected the remaining checks are skipped, as there is no object to
        // read.
        ASSERT_EQ(rising != nullptr, !c.rising.empty());
        if (!rising) continue;
        EXPECT_EQ(rising->getComponent<engine::WorldText>()->text(), c.rising);
        // The score display lives in screen space and the rising text in the world, so the text's
        // position is projected before the two are compared. Screen y grows downwards, hence a
        // smaller y means higher up.
        const auto score = game->scoreDisplay->getComponent<engine::ui::RectTransform>()->screenRect();
        const engine::Vec3 onScreen = engine->camera().worldToScreen(rising->position());
        EXPECT_LT(onScreen.y, score.y) << "it starts above the score display";
        EXPECT_NEAR(onScreen.x, score.center().x, 1.0f);
    }
}

TEST_F(WinTest, TheWinSequenceSwitchesTheTableOffForGood) {
    layoutOnly(allOnFoundations());
    // Remembers where the sound log stands, so that sounds played while the table was laid out are
    // not taken for those of the win.
    const std::size_t mark = soundMark();
    run(frame);
    EXPECT_EQ(soundsSince(mark).back(), "Sounds/win");
    EXPECT_FALSE(card("Kc").dragHandler()->touchable);
    EXPECT_EQ(engine->clock().timeScale(), 1.0f) << "the win dialog leaves game time running";
    // The back key closes the dialog but does not reopen the game. The cards stay untouchable, and
    // the tap on the king moves nothing, until resetGame deals anew.
    engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
    run(frame);
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_FALSE(game->winPopup->activeSelf());
    EXPECT_FALSE(card("Kc").dragHandler()->touchable) << "the game stays over until the next deal";
    finger.tap(screenOf(card("Kc")));
    EXPECT_EQ(card("Kc").getPile(), game->suitPile[3]);
    game->resetGame(true);
    settle();
    EXPECT_EQ(game->gameState, GameState::playing);
    EXPECT_TRUE(card("Kc").dragHandler()->touchable);
}

TEST_F(WinTest, CardsFlyOffKingsFirstAFoundationApart) {
    layoutOnly(allOnFoundations());
    run(frame);
    // The lists are walked king first and stay reversed.
    EXPECT_EQ(game->suitPile[3]->cards.front(), &card("Kc"));
    // The ace of spades is the 50th card to leave, at 24.5 s, so it still lies in its place here
    // and its depth can serve as the reference for the check at the end.
    const engine::Vec3 home = card("As").gameobject->position();
    struct Leaves {
        const char* card;
        float at;
    };
    // Cards leave half a second apart, going round clubs, spades, hearts and diamonds within one
    // rank. The card at position n starts at 0.5 * n seconds: Qc is number 4 and leaves at 2.0, Ad
    // is number 51 and leaves at 25.5.
    const Leaves order[] = {{"Kc", 0.0f}, {"Ks", 0.5f}, {"Kh", 1.0f}, {"Kd", 1.5f}, {"Qc", 2.0f}, {"Ad", 25.5f}};
    double since = frame;  // the win's own frame already ran
    // The elapsed time is shared by reference, so each call continues where the last one stopped.
    // The small tolerance keeps accumulated rounding from adding a frame.
    const auto runUntil = [&](double t) {
        for (; since < t - 1e-9; since += frame) engine->runFrame(frame, false);
    };
    for (const Leaves& l : order) {
        SCOPED_TRACE(l.card);
        const engine::Vec3 before = card(l.card).gameobject->position();
        // Each card is checked just before and just after its start, so leaving too early and
        // leaving too late both fail. For Kc the target time has already passed and no frame is
        // run, which is why its check for standing still is left out.
        runUntil(l.at - 0.05);
        if (l.at > 0.0f) expectNear(card(l.card).gameobject->position(), before);
        runUntil(l.at + 0.1);
        EXPECT_GT(engine::Vec3::distance(card(l.card).gameobject->position(), before), 0.0f);
    }
    // The last card left at 25.5 s, and these four seconds give it time to reach its place off the
    // screen.
    run(4.0f);
    for (const auto& c : game->cardList) {
        const engine::Vec3 p = c->gameobject->position();
        // Landscape, right hand: off the right edge at a whole y from -15 to 14, one unit nearer the viewer.
        EXPECT_NEAR(p.x, 15.0f, 1e-4f);
        EXPECT_NEAR(p.y, std::round(p.y), 1e-4f);
        EXPECT_GE(std::round(p.y), -15.0f);
        EXPECT_LE(std::round(p.y), 14.0f);
    }
    EXPECT_NEAR(card("As").gameobject->position().z, home.z - 1.0f, 1e-4f);
    EXPECT_EQ(card("As").getPile(), game->suitPile[2]) << "only the pictures fly";
}

TEST_F(WinTest, AutoCompleteFromTheDeveloperDealToTheWin) {
    // This deal starts with 125 points, 151 moves and 100 s on the clock; the totals expected
    // below build on these figures.
    game->playDebugDeal("autocomplete");
    EXPECT_EQ(game->currentPopup, Popup::autocomplete);
    EXPECT_TRUE(game->autoCompletePopup->activeSelf());
    EXPECT_TRUE(game->isAutoCompleteButtonShown());
    EXPECT_FALSE(game->undoButton->activeSelf());
    game->autoComplete();
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_TRUE(game->autoCompleting);
    EXPECT_TRUE(allTableauEmpty()) << "the piles change at once";
    for (int f = 0; f < 4; ++f)
        for (const Card* c : game->suitPile[f]->cards)
            EXPECT_EQ(static_cast<int>(c->suit), f) << "aces find their own suit";
    // The final totals are fixed when the run starts: 52 cards at 10 points and one move each. The
    // last card starts at 51 * 0.06 = 3.06 s, which adds 3 whole seconds to the 100.
    EXPECT_EQ(game->afterAutocompleteScore, 125 + 520);
    EXPECT_EQ(game->afterAutocompleteMoves, 151 + 52);
    EXPECT_EQ(game->afterAutocompleteTime, 103) << "the last card starts at 3.06 s";
    // Card k starts at 0.06 k s and scores then; the run ends when the 52nd card lands, 3.06 + 0.25 s in.
    run(0.5);
    EXPECT_EQ(game->score, 125 + 10 * 9) << "the cards of 0 to 0.48 s";
    EXPECT_EQ(game->move, 151 + 9);
    // Stops at 3.3 s, just short of the 3.31 s at which the last card lands. The two frames that
    // follow reach 3.333 s, which covers the landing and the frame that finds the win.
    run(3.3 - 0.5);
    EXPECT_TRUE(game->autoCompleting);
    EXPECT_EQ(game->gameState, GameState::playing);
    run(2 * frame);
    EXPECT_FALSE(game->autoCompleting);
    EXPECT_EQ(game->gameState, GameState::gamewon) << "the win follows on the next frame";
    // The bonus here comes from the 100 s of the deal, 700000 / 100 = 7000, and not from the 103 s
    // worked out in advance for afterAutocompleteTime.
    EXPECT_EQ(game->score, 645 + 7000);
    EXPECT_EQ(game->move, 203);
    EXPECT_EQ(textOf(win("Score/Value")), "7645");
    EXPECT_EQ(game->currentPopup, Popup::win);
}

TEST_F(WinTest, TheRunWaitsInGameTimeWhileTheCardsFlyInRealTime) {
    game->playDebugDeal("autocomplete");
    game->autoComplete();
    // With game time stopped the steps that are still waiting do not come due, yet the flights go
    // on in real time. After five real seconds the score has risen by one card, while the ace has
    // reached its place.
    engine->clock().setTimeScale(0.0f);
    run(5.0);
    EXPECT_EQ(game->score, 125 + 10) << "only the first card's step, due at once, has run";
    EXPECT_TRUE(game->autoCompleting);
    EXPECT_EQ(game->gameState, GameState::playing);
    expectNear(card("As").gameobject->position(), card("As").destinationPosition);
    engine->clock().setTimeScale(1.0f);
    // 3.4 s of game time covers the whole run of 3.31 s and leaves room for the frame that finds
    // the win.
    run(3.4);
    EXPECT_EQ(game->gameState, GameState::gamewon);
}

TEST_F(WinTest, ASweepThatSendsNothingEndsTheRunAndGivesTheTableBack) {
    // The hidden 5c can never be sent and the king has no foundation to go to, so after Ad and 2d
    // the sweep finds nothing more. Without a stop rule the run would look for cards forever.
    layoutOnly({{"PileTable1", "-5c Ad"}, {"PileTable2", "2d"}, {"PileTable3", "Kh"}});
    game->nbHiddenCards = 0;  // a miscounted position: auto-complete believes every card is face up
    game->autoComplete();
    // The ace joins its foundation at once, so the two follows it in the same sweep; the next sweep sends nothing.
    EXPECT_EQ(codesOf(*game->suitPile[0]), "Ad 2d");
    EXPECT_EQ(codesOf(*game->tablePile[0]), "-5c");
    EXPECT_EQ(codesOf(*game->tablePile[2]), "Kh");
    EXPECT_EQ(game->afterAutocompleteScore, 20);
    run(0.3);
    EXPECT_TRUE(game->autoCompleting) << "until the second card lands at 0.06 + 0.25 s";
    // Together that is 0.35 s, past the landing of the second card at 0.31 s. The run ends without
    // a win, having scored two cards at 10 points.
    run(0.05);
    EXPECT_FALSE(game->autoCompleting);
    EXPECT_EQ(game->gameState, GameState::playing);
    EXPECT_EQ(game->score, 20);
    EXPECT_EQ(game->move, 2);
    EXPECT_TRUE(card("Kh").dragHandler()->touchable) << "the table is the player's again";
    finger.tap(screenOf(card("Kh")));
    // The two left the second pile empty while the first still holds 5c, so the second is the
    // first free place for the king.
    EXPECT_EQ(card("Kh").getPile(), game->tablePile[1]);
}

TEST_F(WinTest, FinishingByHandStillEndsInTheWin) {
    std::map<std::string, std::string> table = allOnFoundations();
    table["PileClub"] = "Ac 2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc";
    table["PileTable4"] = "Kc";
    layoutOnly(table);
    game->checkForAutoComplete();
    ASSERT_EQ(game->currentPopup, Popup::autocomplete);
    // Turns the offer down, so the last king has to be played by hand. The win must be found after
    // an ordinary move too, not just at the end of a run.
    game->hideAutoCompletePopup();
    finger.tap(screenOf(card("Kc")));
    EXPECT_EQ(card("Kc").getPile(), game->suitPile[3]);
    EXPECT_EQ(game->gameState, GameState::gamewon);
    EXPECT_EQ(game->currentPopup, Popup::win);
}

TEST_F(WinTest, QuittingDuringTheRunRecordsTheWin) {
    game->playDebugDeal("autocomplete");
    game->autoComplete();
    run(1.0);
    const int won = game->gamesWon1;
    // After one second 17 of the 52 cards have scored, yet the whole result has to be recorded
    // now. It comes from the totals fixed at the start: 203 moves, 103 s and 645 + 6796 = 7441
    // points.
    game->finishAutoCompleteBeforeQuit();
    EXPECT_FALSE(game->autoCompleting);
    EXPECT_EQ(game->gameState, GameState::gamewon);
    EXPECT_EQ(game->actualTime, 103);
    EXPECT_EQ(game->move, 203);
    EXPECT_EQ(game->score, 645 + 700000 / 103);
    EXPECT_EQ(game->gamesWon1, won + 1);
    EXPECT_EQ(game->bestTime1, 103);
    EXPECT_EQ(game->bestMoves1, 203);
    EXPECT_EQ(game->currentPopup, Popup::none) << "no dialog";
    const int score = game->score;
    // Long enough for each of the steps that were pending to come due. Had they been kept, each
    // would add 10 points to a score already complete, and the win could be counted twice.
    run(3.0);
    EXPECT_EQ(game->score, score) << "the steps still waiting were dropped";
    EXPECT_EQ(game->gamesWon1, won + 1);
    // Had the application only gone to the background, its return shows the result, with no new-best marker.
    game->showWinPopupOnResume();
    EXPECT_EQ(game->currentPopup, Popup::win);
    EXPECT_EQ(textOf(win("Score/Value")), std::to_string(score));
    EXPECT_EQ(textOf(win("Time/Value")), "01:43");
    EXPECT_FALSE(marker("Time"));
}

TEST_F(WinTest, AWonGameShowsItsDialogAgainOnResume) {
    game->showWinPopupOnResume();
    EXPECT_EQ(game->currentPopup, Popup::none) << "a game in play has no win dialog";
    layoutOnly(allOnFoundations());
    run(frame);
    game->hideWinPopup();
    // Hiding the dialog leaves the game in its won state, and that state is what decides whether a
    // resume shows the dialog again.
    game->showWinPopupOnResume();
    EXPECT_EQ(game->currentPopup, Popup::win);
    EXPECT_TRUE(game->winPopup->activeSelf());
}

TEST_F(WinTest, DeveloperDeals) {
    struct Expect {
        std::string name;
        // Piles missing from the map are expected to be empty, so the check still covers the
        // entire tableau. For maxheight the two entries hold 4 + 12 and 6 + 12 cards, 34 together,
        // which leaves 18 in the stock.
        std::map<int, std::pair<int, int>> tableau;  // pile index: face-down and face-up counts
        int stock;
    };
    const Expect cases[] = {
        {"pileplacement", {}, 52},
        {"normalheight", {{0, {0, 12}}, {6, {0, 12}}}, 28},
        {"maxheight", {{0, {4, 12}}, {6, {6, 12}}}, 18},
        {"autocomplete", {{0, {0, 13}}, {1, {0, 13}}, {2, {0, 13}}, {3, {0, 13}}}, 0},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.name);
        game->playDebugDeal(c.name);
        settle();
        EXPECT_EQ(game->deckPile->count(), c.stock);
        for (int i = 0; i < 7; ++i) {
            const auto it = c.tableau.find(i);
            const std::pair<int, int> expected = it == c.tableau.end() ? std::pair{0, 0} : it->second;
            int down = 0;
            int up = 0;
            for (const Card* card : game->tablePile[i]->cards) ++(card->isVisible() ? up : down);
            EXPECT_EQ(down, expected.first) << "pile " << i + 1;
            EXPECT_EQ(up, expected.second) << "pile " << i + 1;
        }
        for (const pileSuit* f : game->suitPile) EXPECT_EQ(f->count(), 0);
        // 21 is the number of hidden cards in a normal deal, 0 + 1 + ... + 6. The developer deals
        // keep that figure even where fewer cards lie face down, so it must not be derived from
        // the piles here. The auto-complete deal sets 0, which its offer depends on.
        EXPECT_EQ(game->nbHiddenCards, c.name == "autocomplete" ? 0 : 21) << "whatever the piles hold";
        EXPECT_TRUE(game->moveList.empty());
        // The auto-complete deal opens its dialog by itself, and it is closed here so that it does
        // not stay open over the next deal.
        if (game->currentPopup != Popup::none) game->hideCurrentPopup();
    }
    // The cards of the tall piles are those of the deal order, in that order.
    game->playDebugDeal("normalheight");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(game->tablePile[0]->cards[i], game->cardList[i].get());
    EXPECT_THROW(game->playDebugDeal("tallest"), std::invalid_argument);
}

TEST_F(WinTest, TheAutoCompleteDealRunsDownFromKingsInAlternatingColours) {
    const int played = game->gamesPlayed1;
    game->playDebugDeal("autocomplete");
    for (int p = 0; p < 4; ++p) {
        const auto& cards = game->tablePile[p]->cards;
        ASSERT_EQ(cards.size(), 13u);
        for (int i = 0; i < 13; ++i) {
            // Index 0 holds the king, rank 13, and index 12 the ace, rank 1. The colour is
            // compared with the card before, so that check starts at the second card.
            EXPECT_EQ(static_cast<int>(cards[i]->rang), 13 - i);
            if (i > 0) {
                EXPECT_NE(cards[i]->isRed(), cards[i - 1]->isRed());
            }
        }
    }
    EXPECT_EQ(game->score, 125);
    EXPECT_EQ(game->move, 151);
    EXPECT_EQ(game->actualTime, 100);
    // The deal counts as a game under way: the first move is already behind it and it has been
    // added to the games played.
    EXPECT_FALSE(game->firstMove);
    EXPECT_EQ(game->gamesPlayed1, played + 1);
}

// The program's own wiring: the quit listener records the win before anything else sees the game.
TEST(WinProgramTest, QuitDuringAutoCompleteThroughTheGameHost) {
    const TempFolder temporary("solitaire-win");
    const std::string data = temporary.path.string();
    auto engine = std::make_unique<engine::Engine>(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, data});
    auto host = std::make_unique<SolitaireGame>();
    app::GameOptions options;
    options.seed = 5;
    options.debugDeal = "autocomplete";
    // The options have to be accepted before start, because start makes the deal they ask for.
    ASSERT_EQ(host->applyOptions(options), "");
    host->start(*engine);
    GameScript& game = *host->controller();
    ASSERT_EQ(game.currentPopup, Popup::autocomplete);
    game.autoComplete();
    // Half a second into a run of more than three, so cards are still waiting when the quit
    // arrives.
    for (int i = 0; i < 30; ++i) engine->runFrame(1.0 / 60.0, false);
    ASSERT_TRUE(game.autoCompleting);
    // No frame runs after this call, so the checks below hold only if the quit listener finishes
    // the game within quit itself.
    engine->quit();
    EXPECT_EQ(game.gameState, GameState::gamewon);
    EXPECT_EQ(game.score, 645 + 700000 / 103);
    EXPECT_EQ(game.gamesWon1, 1);
    // The host goes before the engine it was started on, and the folder is removed once neither
    // can write to it any more.
    host.reset();
    engine.reset();
    std::filesystem::remove_all(data);
}

// An unknown name is turned away while the options are read, before any engine exists, and the
// message lists the names that would be accepted. Adding a developer deal means extending that
// text and this check.
TEST(WinProgramTest, UnknownDeveloperDealIsRefused) {
    SolitaireGame host;
    app::GameOptions options;
    options.debugDeal = "tallest";
    EXPECT_NE(host.applyOptions(options).find("autocomplete, pileplacement, normalheight or maxheight"),
              std::string::npos);
}
