// The settings side on the game's own scene: draw and scoring modes for the next deal, hand and sound at once,
// the confirmed resets, the statistics values, the customization choices and lists, and the settings list's
// scroll hint.
#include <nlohmann/json.hpp>

#include <string>

#include "cards/pileDeck.h"
#include "dialog_fixture.h"
#include "engine/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using Popup = GameScript::Popup;

// Drives the settings, statistics and customization dialogs by taps and by direct calls on
// GameScript, then compares the game's fields with what the elements show. The settings dialog
// exists in a landscape and a portrait variant, so element paths are put together from variant,
// row prefix and row name, and choices are checked in both. Draw and scoring choices wait in
// "Next" fields for a deal, while hand, sound and card looks act at once. Resets pass through the
// engine's confirmation dialog, which the tests answer themselves.
constexpr const char* rows = "/Mask/ScrollView/Viewport/Content/";
constexpr const char* variants[] = {"settingsPopupLandscape", "settingsPopupPortrait"};

class SettingsTest : public DialogTest {
protected:
    // Reads the toggle's own state, which works for the variant that is hidden as well.
    bool checked(const char* variant, const std::string& row) {
        return element(std::string(variant) + rows + row)->getComponent<engine::ui::Toggle>()->isOn();
    }
    // Both variants show `row` checked and `other` unchecked.
    void expectChoice(const std::string& row, const std::string& other) {
        for (const char* variant : variants) {
            SCOPED_TRACE(variant);
            EXPECT_TRUE(checked(variant, row));
            EXPECT_FALSE(checked(variant, other));
            // The checkmark is required just where the variant is on screen; the hidden one passes
            // through the second half.
            EXPECT_TRUE(shown(std::string(variant) + rows + row + "/Toggle/Background/Checkmark") || !shown(variant));
        }
    }
    // Tells that the toast object is active, whatever text it holds.
    bool toastStarted() const { return game->txt->activeSelf(); }
    std::string textOf(const std::string& path) const {
        return element(path)->getComponent<engine::ui::Text>()->text();
    }
    // Scrolls the list of the landscape settings until the row sits in the middle of its view, then taps it.
    void tapRow(const std::string& row) {
        const std::string view = "settingsPopupLandscape/Mask/ScrollView";
        auto* scroll = element(view)->getComponent<engine::ui::ScrollView>();
        const auto target = centreOf(view).y;
        // 1 is the top of the list and 0 its end. Going down in steps of 0.01 moves the row up the
        // screen, and the loop stops when its centre reaches that of the view. A row too near the
        // end to get there is tapped where the loop leaves it.
        for (float p = 1.0f; p >= 0.0f; p -= 0.01f) {
            scroll->setVerticalNormalizedPosition(p);
            // The new scroll position has to go through a frame before the row's centre is read.
            engine->runFrame(fine, false);
            if (centreOf(view + "/Viewport/Content/" + row).y <= target) break;
        }
        tap(view + "/Viewport/Content/" + row);
    }
    // Null while no question is waiting.
    const engine::ConfirmationRequest* question() { return engine->confirmation().pending(); }
    void openSettings() {
        game->showSettingsPopup();
        // Lets the dialog finish opening before a test taps in it.
        runFine(0.3);
    }
};

}  // namespace

TEST_F(SettingsTest, DrawModeWaitsForTheNextDealAndTellsOfAChangeOnlyWhileSettingsIsInFront) {
    openSettings();
    // One card is the mode in force, so this tap changes nothing and must not raise the toast.
    tap(std::string("settingsPopupLandscape") + rows + "DrawOption/OneCard");
    EXPECT_FALSE(toastStarted()) << "the mode already chosen";
    tap(std::string("settingsPopupLandscape") + rows + "DrawOption/ThreeCards");
    // The choice is stored for later while the running game still draws one.
    EXPECT_EQ(game->cardsToDrawNext, 3);
    EXPECT_EQ(game->cardsToDraw, 1);
    EXPECT_TRUE(toastStarted());
    EXPECT_EQ(game->txt->getComponent<engine::ui::Text>()->text(), "TAKE_EFFECT");
    expectChoice("DrawOption/ThreeCards", "DrawOption/OneCard");
    back();
    // Long enough for the toast to go away by itself, so that the check after the next call sees a
    // new toast if there is one.
    run(4.0);
    EXPECT_FALSE(toastStarted());
    // Outside the dialog (a shortcut, say) the choice is taken without a toast.
    game->SetDrawCard(1);
    EXPECT_FALSE(toastStarted());
    // Puts three cards back as the pending mode for the deal to take over.
    game->SetDrawCard(3);
    game->resetGame(true);
    settle();
    EXPECT_EQ(game->cardsToDraw, 3);
}

TEST_F(SettingsTest, ScoringModeShowsTheToastEveryTimeAndLeavesTheRunningGameAlone) {
    struct Case {
        int mode;
        bool vegas, cumulative;
        const char* row;
    };
    // Mode 3 comes twice to show that the toast appears without a change too, and 7 shows that an
    // unknown number falls back to standard scoring, like 1.
    const Case cases[] = {{2, true, false, "ScoringMode/Vegas"},
                          {3, true, true, "ScoringMode/VegasCumulative"},
                          {3, true, true, "ScoringMode/VegasCumulative"},
                          {1, false, false, "ScoringMode/Standard"},
                          {7, false, false, "ScoringMode/Standard"}};
    const std::string scoreBefore = game->scoreText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clears the toast of the pass before, so the check proves that this call raised it.
        game->txt->setActive(false);
        game->SetScoring(c.mode);
        EXPECT_TRUE(toastStarted());
        EXPECT_EQ(game->vegasScoringNext, c.vegas);
        EXPECT_EQ(game->vegasCumulativeNext, c.cumulative);
        // The second argument names a row that must be off: Vegas for the standard cases, Standard
        // for the two Vegas modes.
        expectChoice(c.row, c.mode == 1 || c.mode == 7 ? "ScoringMode/Vegas" : "ScoringMode/Standard");
        EXPECT_FALSE(game->vegasScoring);
        EXPECT_EQ(game->scoreText, scoreBefore);
    }
    // Now a deal follows, and the pending mode takes hold with the 52 buy-in.
    game->SetScoring(2);
    game->resetGame(true);
    settle();
    EXPECT_TRUE(game->vegasScoring);
    EXPECT_EQ(game->vegasScore, -52);
}

TEST_F(SettingsTest, HandChangeLaysTheTableOutAgainAtOnce) {
    // The table is mirrored around x = 0, so after the change the stock must lie at the same
    // distance on the other side.
    const float stockX = game->deckPile->position().x;
    game->SetHand(true);
    EXPECT_FLOAT_EQ(game->deckPile->position().x, stockX) << "the hand in use changes nothing";
    openSettings();
    tapRow("LayoutStyle/LeftHanded");
    EXPECT_FALSE(game->isRightHand);
    EXPECT_FLOAT_EQ(game->deckPile->position().x, -stockX);
    expectChoice("LayoutStyle/LeftHanded", "LayoutStyle/RightHanded");
    // The new layout must not close the dialog the choice was made in.
    EXPECT_EQ(game->currentPopup, Popup::settings);
    EXPECT_TRUE(shown("settingsPopupLandscape"));
}

TEST_F(SettingsTest, SoundSwitchSilencesEveryTriggerAndBothVariantsFollow) {
    openSettings();
    tapRow("Sounds/Switch");
    EXPECT_FALSE(game->soundOn);
    // One tap in the landscape list has to turn off the portrait switch too, although that one is
    // hidden.
    for (const char* variant : variants)
        EXPECT_FALSE(
            element(std::string(variant) + rows + "Sounds/Switch")->getComponent<engine::ui::Switch>()->isOn());
    // Counted after opening and tapping, so sounds made on the way don't disturb the comparison.
    const std::size_t heard = engine->audio().history().size();
    game->ClickInSound();
    game->ClickOutSound();
    game->CardTurnSound();
    game->CardSlideSound();
    game->BonusSound();
    game->WrongMoveSound();
    game->WinSound();
    game->DistributeSound();
    EXPECT_EQ(engine->audio().history().size(), heard);
    // Takes no value but flips the setting, here from off to on; the one call after it then adds
    // one clip.
    game->SetSound();
    game->WinSound();
    EXPECT_EQ(engine->audio().history().size(), heard + 1);
}

TEST_F(SettingsTest, ResetsAskFirstAndACancelChangesNothing) {
    // Values are spread over both draw modes, so a reset that clears just one column would be
    // noticed.
    game->gamesWon1 = 4, game->gamesPlayed3 = 9, game->bestTime1 = 75, game->bestTime3 = 3601;
    game->showStatsPopup();
    EXPECT_EQ(textOf("statsPopup/Stats1Card/GamesWon"), "4");
    EXPECT_EQ(textOf("statsPopup/Stats3Card/GamesPlayed"), "9");
    EXPECT_EQ(textOf("statsPopup/Stats1Card/BestTime"), game->secondsToString(75));
    runFine(0.3);
    tap("statsPopup/Reset");
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->title, "RESET");
    EXPECT_EQ(question()->message, "RESET_SCORES");
    EXPECT_EQ(question()->confirmLabel, "OK");
    EXPECT_EQ(question()->cancelLabel, "CANCEL");
    // Declining leaves the stored values alone, and the next tap has to ask again.
    engine->confirmation().answer(false);
    EXPECT_EQ(game->gamesWon1, 4);
    tap("statsPopup/Reset");
    engine->confirmation().answer(true);
    // An answered question is no longer pending.
    EXPECT_EQ(question(), nullptr);
    // The open dialog must show the zeros without being closed and opened again.
    for (const char* column : {"Stats1Card", "Stats3Card"}) {
        for (const char* value : {"GamesWon", "GamesPlayed", "BestScore", "BestVegasScore", "BestMoves"})
            EXPECT_EQ(textOf(std::string("statsPopup/") + column + "/" + value), "0");
        EXPECT_EQ(textOf(std::string("statsPopup/") + column + "/BestTime"), "00:00");
    }
    // Checks the stored value as well as the label.
    EXPECT_EQ(game->bestTime3, 0);
}

TEST_F(SettingsTest, ResettingTheCumulativeTotalKeepsOnlyThisGamesOwnResult) {
    restart(true, 1);
    game->vegasCumulative = true;
    // -22 is the buy-in of -52 plus 30 earned, in a game that started from a total of 0.
    game->vegasScore = game->vegasScoreCumulative = -22;
    game->previousVegasScoreCumulative = 0;
    game->ResetVegasScore();
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->message, "RESET_VEGAS_SCORE");
    engine->confirmation().answer(false);
    EXPECT_EQ(game->vegasScoreCumulative, -22);
    // A game that started from a total of 100, lost 52 on the deal and earned 30 since.
    game->previousVegasScoreCumulative = 100;
    // 100 - 52 + 30 = 78. The reset takes off the 100 carried in, 78 - 100 = -22, and sets the
    // carried part to 0 so that a later reset won't subtract it again.
    game->vegasScore = game->vegasScoreCumulative = 78;
    game->ResetVegasScore();
    engine->confirmation().answer(true);
    EXPECT_EQ(game->vegasScore, -22);
    EXPECT_EQ(game->vegasScoreCumulative, -22);
    EXPECT_EQ(game->previousVegasScoreCumulative, 0);
    EXPECT_NE(game->scoreText.find("-22$"), std::string::npos);
    // Outside a cumulative game only the total goes.
    game->vegasCumulative = false;
    // The balance of a plain game is separate from the stored total, so -40 stays while 300
    // becomes 0.
    game->vegasScore = -40;
    game->vegasScoreCumulative = 300;
    game->ResetVegasScore();
    engine->confirmation().answer(true);
    EXPECT_EQ(game->vegasScore, -40);
    EXPECT_EQ(game->vegasScoreCumulative, 0);
}

TEST_F(SettingsTest, OpeningSettingsStartsAtTheTopWithTheScrollHintShown) {
    const std::string view = "settingsPopupLandscape/Mask/ScrollView";
    auto* scroll = element(view)->getComponent<engine::ui::ScrollView>();
    auto* hint = element(view + "/ScrollHint")->getComponent<engine::ui::CanvasGroup>();
    openSettings();
    EXPECT_FLOAT_EQ(hint->alpha(), 1.0f);
    scroll->setVerticalNormalizedPosition(0.5f);
    // The hint fades over several frames, so its alpha is read after half a second.
    runFine(0.5);
    EXPECT_FLOAT_EQ(hint->alpha(), 0.0f) << "the hint goes once the list leaves its top";
    scroll->setVerticalNormalizedPosition(0.0f);
    runFine(0.5);
    EXPECT_FLOAT_EQ(hint->alpha(), 0.0f) << "and stays away at the end";
    scroll->setVerticalNormalizedPosition(1.0f);
    runFine(0.5);
    EXPECT_FLOAT_EQ(hint->alpha(), 1.0f) << "back at the top it returns";
    // Leaves the list part way down before closing, so that the next opening has a position to
    // reset.
    scroll->setVerticalNormalizedPosition(0.3f);
    runFine(0.5);
    back();
    openSettings();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hint->alpha(), 1.0f);
}

TEST_F(SettingsTest, AFaceSetBackOrBackgroundAppliesAtOnceAndMovesItsMarker) {
    const std::string content = "customizationPopup/Mask/";
    // Holds trivially while the dialog is closed; the marker matters when it is on screen.
    EXPECT_TRUE(shown(content + "FrontScrollView/Viewport/Content/Set1/Selected") || !shown("customizationPopup"));
    game->setCardSet(3);
    game->setBack(12);
    game->setBackground(2);
    // The choice must reach all cards on the table, both their set numbers and the textures they
    // hold.
    for (const auto& c : game->cardList) {
        EXPECT_EQ(c->cardSet, 3);
        EXPECT_EQ(c->backSet, 12);
        EXPECT_EQ(c->front->path(), c->frontCardPath());
        EXPECT_EQ(c->back->path(), "Textures/Backs/HD/back12");
    }
    // find returning 0 means that the path begins with this folder.
    EXPECT_EQ(game->cardList.front()->frontCardPath().find("Textures/Cards/HD/Set3/"), 0u);
    const auto* background = game->backgroundTable->getComponent<engine::Sprite>();
    EXPECT_EQ(background->material().texture()->path(), "Textures/Backgrounds/background2");
    // Reads the marker's own flag, so the dialog needn't be open.
    const auto marker = [&](const std::string& item) { return element(content + item + "/Selected")->activeSelf(); };
    EXPECT_TRUE(marker("FrontScrollView/Viewport/Content/Set3"));
    EXPECT_FALSE(marker("FrontScrollView/Viewport/Content/Set1"));
    EXPECT_TRUE(marker("BackScrollView/Viewport/Content/Back12"));
    EXPECT_FALSE(marker("BackScrollView/Viewport/Content/Back1"));
    EXPECT_TRUE(marker("BackgroundScrollView/Viewport/Content/Background2"));
    EXPECT_FALSE(marker("BackgroundScrollView/Viewport/Content/Background6"));
    game->setCardSet(3);
    EXPECT_TRUE(marker("FrontScrollView/Viewport/Content/Set3")) << "the set in use keeps its marker";
    // Sets 1, 2, 4 and 5 share the number cards and have their own court cards.
    game->setCardSet(4);
    EXPECT_EQ(game->getCard("0_5")->frontCardPath(), "Textures/Cards/HD/Set0/0_5");
    EXPECT_EQ(game->getCard("0_12")->frontCardPath(), "Textures/Cards/HD/Set4/0_12");
}

TEST_F(SettingsTest, CustomizationListsScrollToTheSelectionsInBothOrientations) {
    struct Case {
        int width, height, cardSet, backSet, backgroundSet;
        float faces, backs, backgrounds;  // the content's bottom offset
    };
    // The offset runs from its most negative value, with the list at its top, up to 0 at its end.
    // In landscape, set 1 leaves the faces at -790, set 4 gives -295 and set 6 gives 0. In
    // portrait, set 4 already gives 0, so the same choice needs other numbers after a turn.
    const Case cases[] = {
        {1280, 720, 1, 1, 1, -790, -790, -422}, {1280, 720, 2, 4, 4, -664, -664, -292},
        {1280, 720, 6, 18, 12, 0, 0, 0},        {1280, 720, 4, 11, 8, -295, -295, -107},
        {720, 1280, 3, 9, 9, -451, -471, -88},  {720, 1280, 4, 10, 10, 0, 0, 0},
    };
    const auto bottom = [&](const char* view) {
        return element(std::string("customizationPopup/Mask/") + view + "/Viewport/Content")
            ->getComponent<engine::ui::RectTransform>()
            ->offsetMin()
            .y;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.cardSet));
        resize(c.width, c.height);
        settle();
        // Chosen before the dialog opens, since opening it is what scrolls the lists to the
        // selections.
        game->setCardSet(c.cardSet), game->setBack(c.backSet), game->setBackground(c.backgroundSet);
        openSettings();
        game->showCustomizationPopup(1);
        runFine(0.3);
        EXPECT_FLOAT_EQ(bottom("FrontScrollView"), c.faces);
        EXPECT_FLOAT_EQ(bottom("BackScrollView"), c.backs);
        EXPECT_FLOAT_EQ(bottom("BackgroundScrollView"), c.backgrounds);
        // Customization was opened on top of settings, so it takes two steps back to leave no
        // dialog open for the next case.
        back();
        runFine(0.3);
        back();
    }
}

TEST_F(SettingsTest, RotatingWithTheCustomizationDialogOpenRelaysIt) {
    game->setCardSet(5);
    openSettings();
    game->showCustomizationPopup(2);
    runFine(0.3);
    // Turned while the dialog is open, which must stay the current one without either settings
    // variant coming up behind it.
    resize(720, 1280);
    run(0.5);
    EXPECT_EQ(game->currentPopup, Popup::customization);
    EXPECT_TRUE(shown("customizationPopup"));
    EXPECT_FALSE(shown("settingsPopupPortrait"));
    EXPECT_FALSE(shown("settingsPopupLandscape"));
    const auto rectOf = [&](const std::string& path) {
        return element("customizationPopup" + path)->getComponent<engine::ui::RectTransform>();
    };
    // From here on, the portrait measures of the dialog, its mask, a list and the close button.
    EXPECT_FLOAT_EQ(rectOf("")->anchoredPosition().y, -21.0f);
    EXPECT_FLOAT_EQ(rectOf("/Mask")->sizeDelta().y, 856.0f);
    EXPECT_FLOAT_EQ(rectOf("/Mask/BackScrollView")->sizeDelta().y, 691.1f);
    EXPECT_FLOAT_EQ(rectOf("/X")->anchoredPosition().x, -234.5f);
    EXPECT_FLOAT_EQ(rectOf("/Mask/FrontScrollView/Viewport/Content")->offsetMin().y, 0.0f) << "set 5, second page";
    // Turning back must restore the landscape measures: the mask goes from 856 to 524 high, and
    // the faces list is scrolled anew for set 5, from 0 to -112.
    resize(1280, 720);
    run(0.5);
    EXPECT_FLOAT_EQ(rectOf("/Mask")->sizeDelta().y, 524.0f);
    EXPECT_FLOAT_EQ(rectOf("/Mask/FrontScrollView/Viewport/Content")->offsetMin().y, -112.0f);
}

TEST_F(SettingsTest, ANewQuestionCancelsTheOneStillWaiting) {
    std::vector<std::string> answers;
    engine::ConfirmationDialog& dialog = engine->confirmation();
    dialog.ask({"first", "", "OK", "CANCEL"},
               [&](bool yes) { answers.push_back(std::string("first ") + (yes ? "yes" : "no")); });
    // Asking again answers the waiting question with no, so its callback runs before the second
    // one is shown.
    dialog.ask({"second", "", "OK", "CANCEL"},
               [&](bool yes) { answers.push_back(std::string("second ") + (yes ? "yes" : "no")); });
    EXPECT_EQ(dialog.pending()->title, "second");
    EXPECT_TRUE(dialog.answer(true));
    // With nothing pending, answer returns false and runs no callback, which is why the list below
    // holds just two entries.
    EXPECT_FALSE(dialog.answer(true));
    EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
}
