// The dialog manager on the game's own scene: every dialog freezes the game's time and the table while it is
// open and lets them go when it closes, zooms or appears plainly, closes with the back key and its buttons;
// pages slide over the settings dialog and back; dialogs survive a rotation; the toast runs on game time.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "dialog_fixture.h"
#include "engine/ui/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "game/KeyShortcuts.h"

namespace {

using Popup = GameScript::Popup;

// The lookup finds the backdrop while it is hidden too, which lets a test read the alpha left
// behind after a dialog closes. The result is used without a null check, so the scene must be
// loaded first.
float backdropAlpha(engine::Engine& engine) {
    return engine::ui::findElement<engine::ui::Graphic>(engine, "grayBackground")->color().a;
}

// One row drives one pass of the freezing test: open is called on the game, value is compared with
// currentPopup, object is the element path looked up, and name labels the failure trace.
struct DialogCase {
    const char* name;
    Popup value;
    const char* object;
    std::function<void(GameScript&)> open;
    float startScale;  // 0: shown without the zoom
};

// The rows run one after another on the same table, so each pass has to leave it closed, touchable
// and running for the next. The win dialog has its own test because it leaves the time scale at 1
// and the backdrop at alpha 0.
const DialogCase freezingDialogs[] = {
    {"new game", Popup::newgame, "newGamePopup", [](GameScript& g) { g.showNewGame(); }, 0.5f},
    {"auto-complete", Popup::autocomplete, "autoCompletePopup", [](GameScript& g) { g.showAutoCompletePopup(); }, 0.5f},
    {"settings", Popup::settings, "settingsPopupLandscape", [](GameScript& g) { g.showSettingsPopup(); }, 0.8f},
    {"undo", Popup::undo, "undoPopup", [](GameScript& g) { g.showUndoPopup(); }, 0.0f},
    {"scores", Popup::stats, "statsPopup", [](GameScript& g) { g.showStatsPopup(); }, 0.75f},
    {"information", Popup::information, "informationPopup", [](GameScript& g) { g.showInformationPopup(); }, 0.75f},
    {"no more moves", Popup::nomoremove, "noMoreMovePopup", [](GameScript& g) { g.showNoMoreMovePopup(); }, 0.75f},
};

}  // namespace

// Each pass goes through one full cycle: clock running, dialog opened, zoom watched, clock checked
// as frozen, back key, clock running again. No deal is made between passes.
TEST_F(DialogTest, EveryDialogFreezesTimeAndTableUntilTheBackKeyClosesIt) {
    for (const auto& c : freezingDialogs) {
        SCOPED_TRACE(c.name);
        game->firstMove = true;
        run(1.5);
        // Read before opening, as the one reference for both later checks: equal after three
        // seconds with the dialog open, greater after two seconds with it closed.
        const int clockBefore = game->actualTime;
        c.open(*game);
        engine::SceneObject* dialog = element(c.object);
        EXPECT_EQ(game->currentPopup, c.value);
        EXPECT_TRUE(shown(c.object));
        EXPECT_TRUE(shown("grayBackground"));
        EXPECT_FLOAT_EQ(backdropAlpha(*engine), 0.44f);
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_TRUE(tableUntouchable());
        // No frame has run since the dialog was opened, so this reads the scale the zoom starts
        // from: 0.5 for the new-game dialog. The undo row has 0, which stands for no zoom, so it
        // must already be at 1.
        EXPECT_FLOAT_EQ(dialog->localScale().x, c.startScale > 0.0f ? c.startScale : 1.0f);
        // The zoom plays in real time and overshoots a little before settling at full size.
        float largest = 0.0f;
        // Fifty frames of 5 ms make 0.25 s. The time scale is 0 here, so a zoom that ran on game
        // time would still be at its starting scale afterwards.
        for (int i = 0; i < 50; ++i) {
            engine->runFrame(0.005, false);
            largest = std::max(largest, dialog->localScale().x);
        }
        EXPECT_FLOAT_EQ(dialog->localScale().x, 1.0f);
        // Without a zoom the scale stays at 1, so the largest value seen would be exactly 1 and
        // the overshoot check would fail for the undo row.
        if (c.startScale > 0.0f) {
            EXPECT_GT(largest, 1.0f);
        }
        run(3.0);
        EXPECT_EQ(game->actualTime, clockBefore);

        // back() sends the key and runs a single frame, so the checks below also require the
        // dialog to vanish at once, with no closing animation.
        back();
        EXPECT_EQ(game->currentPopup, Popup::none);
        EXPECT_FALSE(shown(c.object));
        EXPECT_FALSE(shown("grayBackground"));
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_TRUE(tableTouchable());
        run(2.0);
        EXPECT_GT(game->actualTime, clockBefore);
    }
}

// The win dialog differs from the freezing ones in two ways: the time scale stays at 1, and the
// backdrop is active but fully transparent. The table is still switched off.
TEST_F(DialogTest, WinDialogLeavesTimeRunningAndTheTableVisibleButOff) {
    // Set by hand, since no cards are played here. The last check depends on it: closing a dialog
    // gives the table back in a game being played, but not in a won one.
    game->gameState = GameState::gamewon;
    game->showWinPopup();
    EXPECT_EQ(game->currentPopup, Popup::win);
    EXPECT_TRUE(shown("winPopup"));
    EXPECT_TRUE(shown("grayBackground"));
    EXPECT_FLOAT_EQ(backdropAlpha(*engine), 0.0f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(tableUntouchable());

    back();
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_FALSE(shown("winPopup"));
    EXPECT_FALSE(shown("grayBackground"));
    // The backdrop is shared by the dialogs, so closing this one must restore its usual alpha
    // although it is now hidden. Otherwise the next dialog would open over an undimmed table.
    EXPECT_FLOAT_EQ(backdropAlpha(*engine), 0.44f);
    // A won game waits for the next deal.
    EXPECT_TRUE(tableUntouchable());
}

TEST_F(DialogTest, QuitDialogStandsInForSettingsAndCancelsToTheTable) {
    game->showSettingsPopup();
    // tap() aims at the centre the element has at that moment, so the zoom is given time to end
    // first; 0.3 s is more than the 0.25 s in which it settles.
    run(0.3);
    tap("settingsPopupLandscape/Mask/Quit");
    EXPECT_EQ(game->currentPopup, Popup::quit);
    EXPECT_TRUE(shown("quitPopup"));
    EXPECT_FALSE(shown("settingsPopupLandscape"));
    EXPECT_TRUE(shown("grayBackground"));
    EXPECT_EQ(timeScale(), 0.0f);

    // Cancelling skips the settings dialog and goes straight to the table, unlike the
    // customization and scoring pages, which return to the settings.
    back();
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_FALSE(shown("quitPopup"));
    EXPECT_FALSE(shown("settingsPopupLandscape"));
    EXPECT_FALSE(shown("grayBackground"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(tableTouchable());
    EXPECT_FALSE(engine->quitRequested());

    // The accepting half comes second because the check above needs quitRequested() to be still
    // false.
    game->showSettingsPopup();
    run(0.3);
    tap("settingsPopupLandscape/Mask/Quit");
    run(0.3);
    tap("quitPopup/OK");
    EXPECT_TRUE(engine->quitRequested());
}

// With no dialog open, the back key requests the quit directly. Shortcut::escape is a different
// key: the keyboard test below sends it at the table and gets the quit dialog instead.
TEST_F(DialogTest, BackKeyAtTheTableEndsTheGame) {
    back();
    EXPECT_TRUE(engine->quitRequested());
}

// Each pass ends with the dialog closed and the table touchable, so the next bar button is pressed
// from the same starting state.
TEST_F(DialogTest, BarButtonsOpenTheirDialogsAndCloseButtonsCloseThem) {
    struct Case {
        const char* button;
        Popup value;
        const char* close;
    };
    const Case cases[] = {
        {"panelLandscape/SettingsButton", Popup::settings, "settingsPopupLandscape/X"},
        {"panelLandscape/ScoresButton", Popup::stats, "statsPopup/X"},
        {"panelLandscape/NewGameButton", Popup::newgame, "newGamePopup/X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        EXPECT_EQ(game->currentPopup, c.value);
        run(0.3);
        // The backdrop lies over the bar: its buttons cannot be pressed while a dialog is open.
        finger.press(centreOf("panelLandscape/HintButton"));
        finger.release();
        // Two signs that the press was swallowed: hint mode did not start, and the open dialog is
        // still the current one.
        EXPECT_FALSE(game->hintModeOn);
        EXPECT_EQ(game->currentPopup, c.value);
        tap(c.close);
        EXPECT_EQ(game->currentPopup, Popup::none);
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_TRUE(tableTouchable());
    }
}

TEST_F(DialogTest, DialogButtonsRunTheirActions) {
    game->showUndoPopup();
    // Zeroed after the dialog is open, so that the 5 expected below can come from nothing but the
    // OK button.
    game->undo = 0;
    run(0.3);
    tap("undoPopup/OK");
    EXPECT_EQ(game->undo, 5);
    EXPECT_EQ(game->currentPopup, Popup::none);

    game->showInformationPopup();
    run(0.3);
    tap("informationPopup/OK");
    EXPECT_EQ(game->currentPopup, Popup::none);

    game->showNoMoreMovePopup();
    run(0.3);
    tap("noMoreMovePopup/GoBack");
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_TRUE(tableTouchable());

    game->showAutoCompletePopup();
    run(0.3);
    tap("autoCompletePopup/NO");
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_TRUE(tableTouchable());

    // Deal code and games counter are noted before the button is pressed. A new game must change
    // the code and raise the counter by exactly one, so a press that dealt twice would fail.
    const std::string deal = game->gameCode;
    const int played = game->gamesPlayed1;
    game->showNoMoreMovePopup();
    run(0.3);
    tap("noMoreMovePopup/NewGame");
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_FALSE(shown("noMoreMovePopup"));
    EXPECT_EQ(game->gamesPlayed1, played + 1);
    EXPECT_NE(game->gameCode, deal);

    settle();
    // A win is staged again to show that replaying undoes all of it: the state returns to playing
    // and the backdrop goes from alpha 0 back to 0.44.
    game->gameState = GameState::gamewon;
    game->showWinPopup();
    run(0.3);
    tap("winPopup/ReplayGame");
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_FALSE(shown("winPopup"));
    EXPECT_FLOAT_EQ(backdropAlpha(*engine), 0.44f);
    EXPECT_EQ(game->gameState, GameState::playing);
}

// A show call refused by a guard has no effect on currentPopup. Each flag is cleared before the
// next is set, so a refusal can be put down to one flag.
TEST_F(DialogTest, GuardsKeepDialogsShut) {
    game->hintCancelled = true;
    game->showNewGame();
    game->showSettingsPopup();
    game->showStatsPopup();
    EXPECT_EQ(game->currentPopup, Popup::none);
    game->hintCancelled = false;

    game->autoCompleting = true;
    game->showNewGame();
    EXPECT_EQ(game->currentPopup, Popup::none);
    game->autoCompleting = false;

    // The new-game dialog gives the table back only to a game still being played by hand.
    game->showNewGame();
    // The flag is raised after the dialog has opened; raised earlier, it would have kept the
    // dialog shut, as the block above shows, and there would be nothing to close.
    game->autoCompleting = true;
    back();
    EXPECT_TRUE(tableUntouchable());
    // Cleared before the dialog is shown again, for the same reason. The won state likewise comes
    // after opening, so the closing step alone is tested against it.
    game->autoCompleting = false;
    game->showNewGame();
    game->gameState = GameState::gamewon;
    back();
    EXPECT_TRUE(tableUntouchable());
}

// The deal runs on game time. It is interrupted after 0.2 s, stands still for three seconds behind
// the dialog, and then finishes within one second of the dialog closing.
TEST_F(DialogTest, DialogOpenDuringTheDealHoldsTheDealBack) {
    game->resetGame(true);
    run(0.2);
    game->showStatsPopup();
    run(3.0);
    EXPECT_TRUE(game->distributing);
    EXPECT_TRUE(tableUntouchable());
    game->hideStatsPopup();
    // No frame has run since the dialog closed, so the deal is still unfinished. Closing must not
    // switch the cards on early; the end of the deal does that.
    EXPECT_TRUE(tableUntouchable());
    run(1.0);
    EXPECT_FALSE(game->distributing);
    EXPECT_TRUE(tableTouchable());
}

// The slide is followed in both directions: it takes about 0.2 s of real time, since the time
// scale is 0 throughout, and page and settings move together by one screen width.
TEST_F(DialogTest, PagesSlideOverTheSettingsDialogAndBack) {
    struct Case {
        const char* name;
        Popup value;
        const char* page;
        std::function<void(GameScript&)> open;
    };
    const Case cases[] = {
        {"customization", Popup::customization, "customizationPopup",
         [](GameScript& g) { g.showCustomizationPopup(2); }},
        {"scoring", Popup::scoring, "scoringPopup", [](GameScript& g) { g.showScoringPopup(); }},
    };
    // Looked up once and used for both pages, so the test relies on the settings dialog being
    // hidden and shown again as the same object.
    engine::SceneObject* settings = element("settingsPopupLandscape");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* page = element(c.page);
        game->showSettingsPopup();
        run(0.3);
        c.open(*game);
        EXPECT_EQ(game->currentPopup, c.value);
        EXPECT_TRUE(shown(c.page));
        // Before the first frame the page stands one screen width to the right, 1280 units, just
        // outside the view.
        EXPECT_FLOAT_EQ(page->localPosition().x, 1280.0f);
        runFine(0.1);
        // Halfway through 0.2 s, half of 1280 is 640. At an even speed a 5 ms frame moves 32
        // units, so the tolerance of 40 allows for one frame more or less.
        EXPECT_NEAR(page->localPosition().x, 640.0f, 40.0f);
        EXPECT_NEAR(settings->localPosition().x, -640.0f, 40.0f);
        // Together with the first 0.1 s this makes 0.21 s, one small frame past the end, so both
        // positions must now be exact and the settings dialog hidden.
        runFine(0.11);
        EXPECT_FLOAT_EQ(page->localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(settings->localPosition().x, -1280.0f);
        EXPECT_FALSE(shown("settingsPopupLandscape"));
        EXPECT_EQ(timeScale(), 0.0f);

        back();
        // The current dialog changes on the key press, while the page is still sliding; the page
        // itself is hidden once it has slid out.
        EXPECT_EQ(game->currentPopup, Popup::settings);
        EXPECT_TRUE(shown("settingsPopupLandscape"));
        runFine(0.21);
        EXPECT_FLOAT_EQ(settings->localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(page->localPosition().x, 1280.0f);
        EXPECT_FALSE(shown(c.page));
        EXPECT_TRUE(shown("grayBackground"));
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_TRUE(tableUntouchable());
        // A second press is needed to leave the settings. It also resets the table for the next
        // page.
        back();
        EXPECT_EQ(game->currentPopup, Popup::none);
    }
}

// The button tapped picks the tab, and the views of the other tabs must be hidden. Switching tabs
// then moves the highlight and the dividing lines.
TEST_F(DialogTest, CustomizationOpensOnItsTabAndAReopenedPageStays) {
    game->showSettingsPopup();
    run(0.3);
    tap("settingsPopupLandscape/Mask/ScrollView/Viewport/Content/Customization/Back");
    EXPECT_EQ(game->currentPopup, Popup::customization);
    run(0.3);
    EXPECT_TRUE(shown("customizationPopup/Mask/BackScrollView"));
    EXPECT_FALSE(shown("customizationPopup/Mask/FrontScrollView"));
    EXPECT_FALSE(shown("customizationPopup/Mask/BackgroundScrollView"));
    // Which lines show depends on the tab: neither with the back tab, Line1 with the background
    // tab.
    EXPECT_FALSE(shown("customizationPopup/Mask/Line1"));
    EXPECT_FALSE(shown("customizationPopup/Mask/Line2"));
    tap("customizationPopup/Mask/BackgroundButton");
    EXPECT_TRUE(shown("customizationPopup/Mask/BackgroundScrollView"));
    EXPECT_TRUE(shown("customizationPopup/Mask/Line1"));
    // The chosen tab is marked by a darker button, grey 226, while the others are at 255.
    EXPECT_EQ(
        engine::ui::findElement<engine::ui::Graphic>(*engine, "customizationPopup/Mask/BackgroundButton")->color(),
        engine::Color::grey(226));
    EXPECT_EQ(engine::ui::findElement<engine::ui::Graphic>(*engine, "customizationPopup/Mask/FrontButton")->color(),
              engine::Color::grey(255));

    // Opened again while it is still sliding away: the end of that slide must not hide it.
    game->hideCustomizationPopup();
    // Half of the 0.2 s slide, so the page is reopened in the middle of its way out.
    runFine(0.1);
    // The argument selects the tab: 1 opens the front view, although the background view was the
    // last one used. The 0.5 s that follow outlast both the old slide and the new one.
    game->showCustomizationPopup(1);
    run(0.5);
    EXPECT_TRUE(shown("customizationPopup"));
    EXPECT_FALSE(shown("settingsPopupLandscape"));
    EXPECT_TRUE(shown("customizationPopup/Mask/FrontScrollView"));
    tap("customizationPopup/X");
    run(0.3);
    EXPECT_EQ(game->currentPopup, Popup::settings);
    EXPECT_FALSE(shown("customizationPopup"));
}

// Three kinds of dialog meet a rotation: the scores are one object for both shapes, the settings
// have one object per shape, and the customization page lies over settings that must change shape
// while hidden.
TEST_F(DialogTest, DialogsStayOpenThroughARotation) {
    game->showStatsPopup();
    run(0.3);
    resize(720, 1280);
    run(0.1);
    EXPECT_EQ(game->currentPopup, Popup::stats);
    EXPECT_TRUE(shown("statsPopup"));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(tableUntouchable());
    back();

    // Opened in portrait and turned to landscape, so the landscape object must take over and the
    // portrait one disappear, while currentPopup stays the same.
    game->showSettingsPopup();
    run(0.3);
    resize(1280, 720);
    EXPECT_TRUE(shown("settingsPopupLandscape"));
    EXPECT_FALSE(shown("settingsPopupPortrait"));
    EXPECT_EQ(game->currentPopup, Popup::settings);

    // The customization dialog is one object for both shapes; the settings dialog stays behind it.
    game->showCustomizationPopup(3);
    run(0.3);
    resize(720, 1280);
    run(0.1);
    EXPECT_EQ(game->currentPopup, Popup::customization);
    EXPECT_TRUE(shown("customizationPopup"));
    EXPECT_FALSE(shown("settingsPopupPortrait"));
    EXPECT_FALSE(shown("settingsPopupLandscape"));
    game->hideCustomizationPopup();
    engine::SceneObject* portrait = element("settingsPopupPortrait");
    EXPECT_TRUE(shown("settingsPopupPortrait"));
    // The settings return as the portrait object although they left as the landscape one, so the
    // slide starts from one portrait width, -720, not from -1280.
    EXPECT_FLOAT_EQ(portrait->localPosition().x, -720.0f);
    run(0.3);
    EXPECT_FLOAT_EQ(portrait->localPosition().x, 0.0f);
    // The hidden landscape object was left at -1280 by its slide out. It must be put back at 0, or
    // a later rotation would show the settings off screen.
    EXPECT_FLOAT_EQ(element("settingsPopupLandscape")->localPosition().x, 0.0f);
    EXPECT_FALSE(shown("customizationPopup"));
}

// The timeline in game time after the dialog closes: fade in until 0.5 s, hold for the 2 s passed
// to showToast, fade out until 3.0 s. The checks fall at 0.25, 0.55, 2.45, 2.75 and 3.05 s.
TEST_F(DialogTest, ToastWaitsForTheDialogThenFadesInHoldsAndFadesOut) {
    auto* label = engine::ui::findElement<engine::ui::Text>(*engine, "Toast");
    // Kept because the toast changes the label's colour while it runs, and must hand the label
    // back as it was.
    const engine::Color resting = label->color();
    game->showSettingsPopup();
    run(0.1);
    game->showToast("Takes effect next game", 2);
    EXPECT_TRUE(shown("Toast"));
    EXPECT_EQ(label->text(), "Takes effect next game");
    // A full real second passes with the time scale at 0, and the fade has not begun: the toast is
    // active but transparent.
    run(1.0);
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);

    game->hideSettingsPopup();
    runFine(0.25);
    // Half of the 0.5 s fade. One 5 ms frame changes the alpha by 0.01, so the tolerance covers
    // about three frames.
    EXPECT_NEAR(label->color().a, 0.5f, 0.03f);
    EXPECT_EQ(label->color().r, 0.0f);
    runFine(0.3);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    // Brings the total to 2.45 s, just before the hold ends at 2.5 s.
    runFine(1.9);
    EXPECT_TRUE(shown("Toast"));
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    runFine(0.3);
    EXPECT_NEAR(label->color().a, 0.5f, 0.05f);
    // At 3.05 s the fade is over, so the label must be hidden and have its resting colour again.
    runFine(0.3);
    EXPECT_FALSE(shown("Toast"));
    EXPECT_EQ(label->color(), resting);
}

// Dumped halfway through the slide, when the settings are still leaving and the scoring page is
// arriving. The list must therefore name both, while currentPopup names the one in front.
TEST_F(DialogTest, DumpNamesTheDialogsOnScreen) {
    game->showSettingsPopup();
    run(0.3);
    game->showScoringPopup();
    runFine(0.1);
    const auto state = game->dumpState();
    EXPECT_EQ(state["currentPopup"], "scoring");
    EXPECT_EQ(state["dialogsShown"], nlohmann::json::array({"settingsPopupLandscape", "scoringPopup"}));
    EXPECT_EQ(state["grayBackground"]["shown"], true);
    EXPECT_EQ(state["hintModeOn"], false);
}

TEST_F(DialogTest, ControlsThatOpenOrCloseADialogClick) {
    // A reference to the engine's live history, not a copy, so heard grows with each sound and can
    // be compared with an earlier size.
    const auto& heard = engine->audio().history();
    std::size_t mark = heard.size();
    tap("panelLandscape/ScoresButton");
    // Exactly one sound for one tap. It is an assertion because back() on the next line needs the
    // history to hold an entry.
    ASSERT_EQ(heard.size(), mark + 1);
    EXPECT_EQ(heard.back(), "Sounds/clickIn");
    run(0.3);
    tap("statsPopup/X");
    EXPECT_EQ(heard.back(), "Sounds/clickOut");

    // A button whose dialog stays shut makes no sound, and neither does anything with the sound off.
    mark = heard.size();
    game->hintCancelled = true;
    tap("panelLandscape/SettingsButton");
    EXPECT_EQ(game->currentPopup, Popup::none);
    game->soundOn = false;
    tap("panelLandscape/SettingsButton");
    run(0.3);
    tap("settingsPopupLandscape/X");
    EXPECT_EQ(heard.size(), mark);
}

namespace {

// Notes the events its button hears, in order.
struct EventRecorder : engine::ui::Behaviour {
    // The mask tells the interface which events to deliver. Click and exit are included although
    // the test expects neither, so that their absence from the record means something.
    unsigned handledEvents() const override {
        return engine::ui::PointerEnter | engine::ui::PointerExit | engine::ui::PointerDown | engine::ui::PointerUp |
               engine::ui::PointerClick | engine::ui::Submit;
    }
    void pointerEnter(engine::ui::PointerEvent&) override { heard += "enter "; }
    void pointerExit(engine::ui::PointerEvent&) override { heard += "exit "; }
    void pointerDown(engine::ui::PointerEvent&) override { heard += "down "; }
    void pointerUp(engine::ui::PointerEvent&) override { heard += "up "; }
    void pointerClick(engine::ui::PointerEvent&) override { heard += "click "; }
    void submit() override { heard += "submit "; }
    // Each event adds its name and a space, so the expected text ends with a space as well.
    std::string heard;
};

}  // namespace

// touchit() presses whatever object game->button holds, and with none set it must do nothing.
TEST_F(DialogTest, ThePressFromCodeWorksTheButtonOnce) {
    game->touchit();
    EXPECT_EQ(game->currentPopup, Popup::none);

    game->button = element("panelLandscape/SettingsButton");
    auto* recorder = game->button->addComponent<EventRecorder>();
    game->touchit();
    // The button acts on submit, and no click follows the down and up. A click as well would work
    // the button twice in one press.
    EXPECT_EQ(recorder->heard, "enter submit down up ");
    EXPECT_EQ(game->currentPopup, Popup::settings);
    run(0.3);
    // One press: the dialog's close button pressed from code closes it and opens nothing else.
    game->button = element("settingsPopupLandscape/X");
    game->touchit();
    EXPECT_EQ(game->currentPopup, Popup::none);
}

namespace {

// The name of the control the keyboard focus is on, or "nothing".
std::string focusedControl(engine::Engine& engine) {
    const auto* focus = engine::ui::findElement<engine::ui::KeyboardFocus>(engine, "KeyboardFocus");
    if (!focus) return "no keyboard focus in the scene";
    return focus->focused() ? focus->focused()->name() : "nothing";
}

}  // namespace

TEST_F(DialogTest, TabWalksTheControlsOfTheDialogInFrontAndEnterOrSpacePressesThem) {
    // Sends one key and runs one frame, after which the focus or the dialog it changed can be
    // read.
    const auto key = [this](Shortcut k) {
        engine->pushEvent(engine::InputEvent::keyDown(keyOf(k)));
        engine->runFrame(frame, false);
    };
    key(Shortcut::focusNext);
    EXPECT_EQ(focusedControl(*engine), "nothing") << "the table has no dialog to focus";

    key(Shortcut::escape);
    run(0.3);
    ASSERT_EQ(game->currentPopup, Popup::quit);
    EXPECT_EQ(focusedControl(*engine), "nothing") << "the focus starts nowhere";
    // The quit dialog has three stops in the order NO, OK, X. The fourth forward step wraps from X
    // to NO, and the first backward step wraps from NO to X.
    const std::pair<Shortcut, const char*> walk[] = {{Shortcut::focusNext, "NO"},    {Shortcut::focusNext, "OK"},
                                                     {Shortcut::focusNext, "X"},     {Shortcut::focusNext, "NO"},
                                                     {Shortcut::focusPrevious, "X"}, {Shortcut::focusPrevious, "OK"}};
    for (const auto& [k, expected] : walk) {
        key(k);
        EXPECT_EQ(focusedControl(*engine), expected);
    }
    // The walk ended on OK, so one step back reaches NO, the button Space must press.
    key(Shortcut::focusPrevious);
    engine->pushEvent(engine::InputEvent::keyDown({' '}));
    engine->runFrame(frame, false);
    EXPECT_EQ(game->currentPopup, Popup::none) << "Space pressed NO";
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_EQ(focusedControl(*engine), "nothing") << "a closed dialog keeps no focus";

    game->showSettingsPopup();
    run(0.3);
    key(Shortcut::focusNext);
    EXPECT_EQ(focusedControl(*engine), "OneCard");
    // From OneCard to the next control, which Enter then presses; the effect is visible in
    // cardsToDrawNext.
    key(Shortcut::focusNext);
    key(Shortcut::pressFocused);
    EXPECT_EQ(game->cardsToDrawNext, 3) << "Enter chose three cards";
    key(Shortcut::escape);
    EXPECT_EQ(game->currentPopup, Popup::none);
    EXPECT_EQ(focusedControl(*engine), "nothing");

    // A press that puts another dialog in front leaves the focus behind with the first.
    game->showSettingsPopup();
    run(0.3);
    // With nothing focused, a backward step enters the dialog at its last control, as a forward
    // step enters at the first.
    key(Shortcut::focusPrevious);
    EXPECT_EQ(focusedControl(*engine), "X");
    key(Shortcut::focusPrevious);
    EXPECT_EQ(focusedControl(*engine), "Quit");
    key(Shortcut::pressFocused);
    EXPECT_EQ(game->currentPopup, Popup::quit);
    EXPECT_EQ(focusedControl(*engine), "nothing");
}
