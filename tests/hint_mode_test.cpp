// Hint mode on the game's own scene: the dimming and the colours of the bar and info texts, the copies of each
// hint (fade in, glide as a fanned column, fade out, one hint every 1.8 s), the draw and redeal hints, the end
// of the sequence; what keeps it out (cards moving, a won game, a dialog) and what ends it early (a touch, which
// then presses nothing, and a rotation); the auto-complete button's pulse stopped and restarted.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "dialog_fixture.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr float dimmed = 114.0f / 255.0f;

float alphaOf(const Card& copy) {
    return copy.gameobject->child(1)->getComponent<engine::Sprite>()->material().color().a;
}

}  // namespace

class HintModeTest : public DialogTest {
protected:
    // Runs the sequence on to `seconds` after hint mode began.
    void until(double seconds) {
        runFine(seconds - elapsed);
        elapsed = seconds;
    }
    void enter() {
        game->EnterHintMode();
        elapsed = 0.0;
    }
    float planeAlpha() const {
        return game->grayBackgroundForHint->getComponent<engine::Sprite>()->material().color().a;
    }
    engine::Color colourOf(const std::string& path) const {
        return engine::ui::findElement<engine::ui::Graphic>(*engine, path)->color();
    }
    // The bar and the info texts of the landscape table, all in `level` grey.
    void expectInterfaceColours(int bar, int info) const {
        for (const char* button : {"SettingsButton", "ScoresButton", "NewGameButton", "UndoButton", "HintButton"}) {
            EXPECT_EQ(colourOf(std::string("panelLandscape/") + button), engine::Color::grey(bar)) << button;
            EXPECT_EQ(colourOf(std::string("panelLandscape/") + button + "/Text"), engine::Color::grey(bar)) << button;
        }
        for (const char* text : {"TimeText", "ScoreText", "MoveText"})
            EXPECT_EQ(colourOf(std::string("infoLandscape/") + text), engine::Color::grey(info)) << text;
    }
    void expectLeft() const {
        EXPECT_FALSE(game->hintModeOn);
        EXPECT_TRUE(game->hintCardList.empty());
        EXPECT_TRUE(game->hintMoveList.empty());
        EXPECT_FALSE(game->grayBackgroundForHint->activeSelf());
        EXPECT_EQ(timeScale(), 1.0f);
        expectInterfaceColours(236, 236);
    }

    double elapsed = 0.0;
};

TEST_F(HintModeTest, ARunGlidesAsAFannedColumnThenTheStockDrawsAndTheTableComesBack) {
    // The only useful move: the red nine with its run onto the black ten, uncovering a card. The stock holds the rest.
    layout({{"PileTable1", "-2c 9h 8s 7d"}, {"PileTable2", "-3c 10s"}});
    const engine::Vec3 realNine = card("9h").gameobject->position();
    enter();
    ASSERT_TRUE(game->hintModeOn);
    EXPECT_EQ(timeScale(), 0.0f);
    ASSERT_EQ(game->hintMoveList.size(), 1u);
    const HintMove hint = game->hintMoveList.front();
    ASSERT_EQ(hint.cardList.size(), 3u);
    ASSERT_EQ(game->hintCardList.size(), 4u);  // the run, then the stock's top card
    Card* run[3] = {game->hintCardList[0].get(), game->hintCardList[1].get(), game->hintCardList[2].get()};
    Card* stockCopy = game->hintCardList[3].get();
    const float space = game->cardVisibleYSpace;
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 real = hint.cardList[k]->gameobject->position();
        expectNear(run[k]->gameobject->position(), {real.x, real.y, real.z - 2.5f});
        EXPECT_EQ(run[k]->objectName(), hint.cardList[k]->objectName());
        EXPECT_FLOAT_EQ(alphaOf(*run[k]), 0.0f);
    }
    const engine::Vec3 start = run[0]->gameobject->position();

    until(0.2);
    EXPECT_GT(planeAlpha(), 0.0f);
    EXPECT_LT(planeAlpha(), dimmed);
    until(0.41);
    EXPECT_NEAR(planeAlpha(), dimmed, 1e-4f);
    expectInterfaceColours(130, 140);
    EXPECT_FLOAT_EQ(alphaOf(*run[0]), 0.0f);

    until(0.57);
    EXPECT_NEAR(alphaOf(*run[0]), 0.5f, 0.05f);
    until(0.9);
    for (Card* copy : run) EXPECT_FLOAT_EQ(alphaOf(*copy), 1.0f);
    expectNear(run[0]->gameobject->position(), start);

    until(1.22);
    const engine::Vec3 half = run[0]->gameobject->position();
    EXPECT_NEAR(half.x, (start.x + hint.offset.x) / 2.0f, 0.05f);
    EXPECT_NEAR(half.y, (start.y + hint.offset.y) / 2.0f, 0.05f);
    for (int k = 1; k < 3; ++k)
        EXPECT_NEAR(run[k - 1]->gameobject->position().y - run[k]->gameobject->position().y, space, 1e-3f);

    until(1.6);
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 at = run[k]->gameobject->position();
        EXPECT_NEAR(at.x, hint.offset.x, 1e-4f);
        EXPECT_NEAR(at.y, hint.offset.y - static_cast<float>(k) * space, 1e-4f);
        EXPECT_NEAR(at.z, hint.cardList[k]->gameobject->position().z - 2.5f, 1e-4f);
        EXPECT_FLOAT_EQ(alphaOf(*run[k]), 1.0f);
    }
    until(2.05);
    for (Card* copy : run) EXPECT_FLOAT_EQ(alphaOf(*copy), 0.0f);

    // The draw hint follows at 0.42 + 1.8 s: in over 0.3 s, onto the waste 0.3 s later, out from 1.1 s.
    const engine::Vec3 stockStart = stockCopy->gameobject->position();
    until(2.2);
    EXPECT_FLOAT_EQ(alphaOf(*stockCopy), 0.0f);
    until(2.5);
    expectNear(stockCopy->gameobject->position(), stockStart);
    until(2.55);
    EXPECT_FLOAT_EQ(alphaOf(*stockCopy), 1.0f);
    until(3.15);
    const engine::Vec3 waste = game->wastePile->position();
    expectNear(stockCopy->gameobject->position(), {waste.x, waste.y, stockStart.z});
    until(3.3);
    EXPECT_TRUE(game->hintModeOn);
    expectInterfaceColours(130, 140);
    // The undimming starts with the draw hint's fade-out, at 2.22 + 1.1 s, and its end leaves hint mode.
    until(3.52);
    EXPECT_NEAR(planeAlpha(), dimmed / 2.0f, 0.03f);
    EXPECT_NEAR(alphaOf(*stockCopy), 0.22f, 0.05f);
    until(3.7);
    EXPECT_TRUE(game->hintModeOn);
    until(3.75);
    expectLeft();
    expectNear(card("9h").gameobject->position(), realNine);
}

TEST_F(HintModeTest, AfterTheCardHintsComesTheRedealOrNothing) {
    struct Case {
        const char* name;
        bool vegas;
        int redealsLeft;
        bool redealShown;
    };
    const Case cases[] = {
        {"standard scoring", false, 0, true},
        {"Vegas with a redeal left", true, 1, true},
        {"Vegas without a redeal", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(c.vegas, 3);
        // An empty stock, a waste whose top card has nowhere useful to go, and no other card on the table.
        layout({{"PileWaste", "4d 9c"}, {"PileTable3", "Kh"}}, true);
        game->vegasWaste = c.redealsLeft;
        enter();
        ASSERT_TRUE(game->hintModeOn);
        EXPECT_TRUE(game->hintMoveList.empty());
        if (!c.redealShown) {
            EXPECT_TRUE(game->hintCardList.empty());
            // Dimmed and undimmed once: the plane fades out from 0.42 s.
            until(0.41);
            EXPECT_NEAR(planeAlpha(), dimmed, 1e-4f);
            until(0.8);
            EXPECT_TRUE(game->hintModeOn);
            until(0.85);
            expectLeft();
            continue;
        }
        ASSERT_EQ(game->hintCardList.size(), 1u);
        Card& copy = *game->hintCardList.front();
        const engine::Vec3 stock = game->deckPile->position();
        EXPECT_NEAR(copy.gameobject->position().x, stock.x, 1e-4f);
        EXPECT_NEAR(copy.gameobject->position().y, stock.y, 1e-4f);
        EXPECT_EQ(copy.front, &engine->resources().texture("Textures/Piles/emptyPileDeckHint"));
        // Three blinks to 0.85 and back, 0.35 s each way, from 0.42 s.
        const double peaks[] = {0.77, 1.47, 2.17};
        for (double peak : peaks) {
            until(peak);
            EXPECT_NEAR(alphaOf(copy), 0.85f, 0.02f) << peak;
            until(peak + 0.35);
            EXPECT_NEAR(alphaOf(copy), 0.0f, 0.02f) << peak;
        }
        until(2.72);
        EXPECT_NEAR(planeAlpha(), dimmed, 1e-4f);
        until(3.1);
        EXPECT_TRUE(game->hintModeOn);
        until(3.15);
        expectLeft();
    }
}

TEST_F(HintModeTest, NothingStartsWhileACardMovesOrTheGameForbidsIt) {
    layout({{"PileTable1", "-2c 5h"}, {"PileTable2", "-3c 6s"}});
    card("6s").flip();
    game->EnterHintMode();
    EXPECT_FALSE(game->hintModeOn);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(game->grayBackgroundForHint->activeSelf());
    run(0.5);
    card("6s").flipWithoutAnimation();

    struct Guard {
        const char* name;
        std::function<void(GameScript&)> set;
        std::function<void(GameScript&)> clear;
    };
    const Guard guards[] = {
        {"won game", [](GameScript& g) { g.gameState = GameState::gamewon; },
         [](GameScript& g) { g.gameState = GameState::playing; }},
        {"touch that ended a hint still down", [](GameScript& g) { g.hintCancelled = true; },
         [](GameScript& g) { g.hintCancelled = false; }},
        {"dialog open", [](GameScript& g) { g.showStatsPopup(); }, [](GameScript& g) { g.hideStatsPopup(); }},
    };
    for (const auto& guard : guards) {
        SCOPED_TRACE(guard.name);
        guard.set(*game);
        run(0.3);
        game->EnterHintMode();
        EXPECT_FALSE(game->hintModeOn);
        EXPECT_TRUE(game->hintCardList.empty());
        guard.clear(*game);
    }
    run(0.3);
    game->EnterHintMode();
    EXPECT_TRUE(game->hintModeOn);
    EXPECT_EQ(game->hintMoveList.size(), 1u);
}

TEST_F(HintModeTest, StuckGameAnswersWithTheNoMoreMovesDialog) {
    layout({{"PileTable1", "-2c 5h"}, {"PileTable2", "-3c 6s"}});
    game->noMoreMove = true;
    game->EnterHintMode();
    EXPECT_FALSE(game->hintModeOn);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::nomoremove);
    EXPECT_TRUE(shown("noMoreMovePopup"));
    EXPECT_FALSE(game->grayBackgroundForHint->activeSelf());
    EXPECT_TRUE(game->hintCardList.empty());
}

TEST_F(HintModeTest, AutoCompletePulseStopsForTheHintsAndPulsesAgainAfter) {
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "ended by a touch" : "played out");
        layout({{"PileTable1", "Ad"}, {"PileTable2", "Kc"}}, true);
        game->offerAutoComplete();
        engine::SceneObject* button = game->autocompleteButton;
        ASSERT_TRUE(engine->tweens().anyRunning(*button));
        run(0.2);
        enter();
        ASSERT_TRUE(game->hintModeOn);
        EXPECT_TRUE(game->autoCompleteButtonWasAnimated);
        EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
        until(1.0);
        EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
        if (touched) {
            finger.press(centreOf("panelLandscape/HintButton"));
            finger.release();
        } else {
            run(5.0);
        }
        EXPECT_FALSE(game->hintModeOn);
        float largest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            engine->runFrame(frame, false);
            largest = std::max(largest, button->localScale().x);
        }
        EXPECT_GT(largest, 1.09f);
        game->withdrawAutoComplete();
    }
}

TEST_F(HintModeTest, ATouchEndsHintModeAndPressesNothing) {
    layout({{"PileTable1", "-2c 5h"}, {"PileTable2", "-3c 6s"}});
    enter();
    until(1.0);
    ASSERT_FALSE(game->hintCardList.empty());
    finger.press(centreOf("panelLandscape/SettingsButton"));
    expectLeft();
    EXPECT_TRUE(game->hintCancelled);
    finger.release();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_FALSE(game->hintCancelled);
    tap("panelLandscape/SettingsButton");
    EXPECT_EQ(game->currentPopup, GameScript::Popup::settings);
    back();

    // On the table the dimming plane takes the touch: the card under it is not played.
    run(0.3);
    enter();
    ASSERT_TRUE(game->hintModeOn);
    until(0.5);
    finger.press(centreOf(card("5h")));
    finger.release();
    EXPECT_EQ(codesOf(pile("PileTable1")), "-2c 5h");
    EXPECT_TRUE(game->moveList.empty());
    // The same tap after hint mode plays it.
    run(0.5);
    finger.press(centreOf(card("5h")));
    finger.release();
    run(0.5);
    EXPECT_EQ(codesOf(pile("PileTable2")), "-3c 6s 5h");
}

TEST_F(HintModeTest, RotationEndsHintModeBeforeTheTableIsLaidOut) {
    layout({{"PileTable1", "-2c 9h 8s 7d"}, {"PileTable2", "-3c 10s"}});
    enter();
    until(1.2);
    ASSERT_EQ(game->hintCardList.size(), 4u);
    resize(720, 1280);
    EXPECT_FALSE(game->landscape);
    EXPECT_FALSE(game->hintModeOn);
    EXPECT_TRUE(game->hintCardList.empty());
    EXPECT_FALSE(game->grayBackgroundForHint->activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);
    // The bar that was dimmed is the landscape one; it is back to its resting colour.
    EXPECT_EQ(colourOf("panelLandscape/HintButton"), engine::Color::grey(236));
    EXPECT_EQ(colourOf("infoLandscape/TimeText"), engine::Color::grey(236));
    run(1.0);
    EXPECT_FALSE(game->hintModeOn);
}

TEST_F(HintModeTest, DumpListsTheCopiesInFlight) {
    layout({{"PileTable1", "-2c 5h"}, {"PileTable2", "-3c 6s"}});
    enter();
    until(0.9);
    const auto state = game->dumpState();
    EXPECT_EQ(state["hintModeOn"], true);
    ASSERT_EQ(state["hintCopies"].size(), 2u);
    EXPECT_EQ(state["hintCopies"][0]["name"], card("5h").objectName());
    EXPECT_FLOAT_EQ(state["hintCopies"][0]["alpha"].get<float>(), 1.0f);
    EXPECT_NEAR(state["grayBackgroundForHint"]["alpha"].get<float>(), dimmed, 1e-4f);
}

TEST_F(HintModeTest, ANewDealEndsHintMode) {
    layout({{"PileTable1", "-2c 5h"}, {"PileTable2", "-3c 6s"}});
    enter();
    until(0.8);
    game->resetGame(true);
    expectLeft();
    run(2.0);
    EXPECT_TRUE(tableTouchable());
}
