// The interface side of the arrangements: which bar and info block show, the landscape bar's placement for
// each hand, the even spacing of the bar buttons, the undo slot and the settings dialog carried over a
// rotation, the display texts, and the new-game dialog's buttons.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "table_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::RectTransform;

// Each element made here carries a RectTransform from the start, so rect() below can dereference
// that component on it. The position is relative to the anchors, and defaults to zero.
SceneObject* element(SceneObject& parent, const std::string& name, Vec2 at = {}) {
    SceneObject* o = parent.createChild(name);
    o->addComponent<RectTransform>()->setAnchoredPosition(at);
    return o;
}

// The Text component is left unfilled, so the strings the tests read back can only have been
// written by the game.
SceneObject* text(SceneObject& parent, const std::string& name) {
    SceneObject* o = element(parent, name);
    o->addComponent<engine::ui::Text>();
    return o;
}

// The label child is a plain element without a Text component, which is enough because the tests
// read only its position and rotation. The button takes its tweens from the engine passed in, so
// that must be the engine whose scene is being built.
SceneObject* button(engine::Engine& engine, SceneObject& parent, const std::string& name, Vec2 at) {
    SceneObject* o = element(parent, name, at);
    o->addComponent<engine::ui::Button>(&engine.tweens());
    element(*o, "Text");
    return o;
}

// A bar with its six buttons; the settings and new-game buttons at the ends, the others anywhere.
void bar(engine::Engine& engine, SceneObject& canvas, const std::string& name, bool vertical) {
    SceneObject* panel = element(canvas, name);
    // Maps one number to the bar's long axis: 250 becomes (0, 250) in a vertical bar and (250, 0)
    // in a horizontal one. The cross axis starts at 0, so another value found there later was set
    // by the game.
    const auto at = [vertical](float v) { return vertical ? Vec2{0.0f, v} : Vec2{v, 0.0f}; };
    // Between ends at 250 and -350, even spacing puts the scores, hint and undo buttons at 100,
    // -50 and -200. The values given to the inner buttons below are far from these, so the spacing
    // test cannot pass on the starting layout.
    button(engine, *panel, "SettingsButton", at(250.0f));
    button(engine, *panel, "HintButton", at(10.0f));
    button(engine, *panel, "ScoresButton", at(20.0f));
    button(engine, *panel, "UndoButton", at(30.0f));
    button(engine, *panel, "NewGameButton", at(-350.0f));
    button(engine, *panel, "AutoCompleteButton", at(40.0f));
}

// The three child names must stay as they are, since the tests look them up by path and compare
// them with the display objects the game holds.
void info(SceneObject& canvas, const std::string& name) {
    SceneObject* block = element(canvas, name);
    text(*block, "TimeText");
    text(*block, "ScoreText");
    text(*block, "MoveText");
}

// A settings dialog whose list is five times as tall as its view.
void settings(SceneObject& canvas, const std::string& name) {
    SceneObject* popup = element(canvas, name);
    // The dialog starts closed, so the rotation test has to open it before it can check that an
    // open one is carried over.
    popup->setActive(false);
    SceneObject* view = element(*element(*popup, "Mask"), "ScrollView");
    // A view 100 high over content 500 high leaves 400 units to scroll. Without that spare height,
    // a normalized scroll position would have nothing to measure.
    view->getComponent<RectTransform>()->setSizeDelta({400.0f, 100.0f});
    // The component is added before the Viewport and Content children exist, so it cannot pick
    // them up at this moment.
    view->addComponent<engine::ui::ScrollView>();
    SceneObject* viewport = element(*view, "Viewport");
    viewport->getComponent<RectTransform>()->setSizeDelta({400.0f, 100.0f});
    SceneObject* content = element(*viewport, "Content");
    content->getComponent<RectTransform>()->setSizeDelta({400.0f, 500.0f});
}

// Both orientations are built side by side into one scene, so a rotation switches between existing
// objects and references taken earlier in a test stay usable.
void buildInterface(engine::Engine& engine) {
    SceneObject* canvas = engine.scene().root().createChild("Canvas");
    canvas->addComponent<engine::ui::Canvas>(engine.camera());
    bar(engine, *canvas, "panelLandscape", true);
    bar(engine, *canvas, "panelPortrait", false);
    info(*canvas, "infoLandscape");
    info(*canvas, "infoPortrait");
    settings(*canvas, "settingsPopupLandscape");
    settings(*canvas, "settingsPopupPortrait");
    SceneObject* popup = element(*canvas, "newGamePopup");
    popup->setActive(false);
    button(engine, *popup, "NewGame", {});
    button(engine, *popup, "ReplayGame", {});
}

// Tests set up a game first and only then look up elements, since the lookups go through the
// running engine's scene.
class InterfaceTest : public TableTest {
protected:
    // The hook is set in the constructor, so it is in place before a test body starts its first
    // game.
    InterfaceTest() { sceneSetup = buildInterface; }
    SceneObject* find(const std::string& path) { return engine->scene().find("Canvas/" + path); }
    // Both the element and its component must exist, because neither result is checked before it
    // is dereferenced. The same holds for label().
    RectTransform& rect(const std::string& path) { return *find(path)->getComponent<RectTransform>(); }
    const engine::ui::Text& label(const std::string& path) { return *find(path)->getComponent<engine::ui::Text>(); }
    // Runs the engine for `frame` after the resize, so the assertions that follow see the
    // arrangement after an update and not merely the new window size.
    void rotate(int w, int h) {
        resize(w, h);
        run(frame);
    }
};

}  // namespace

TEST_F(InterfaceTest, LandscapeBarPlacementForEachHand) {
    struct Case {
        bool right;
        Vec2 barAnchorMin, barAnchorMax;
        float barX;
        engine::ui::TextAlign align;
        Vec2 infoAnchor;
        float infoX, buttonX, labelX, labelRotation;
    };
    // For the right hand the bar is anchored to the edge at x = 0 over the full height and moved
    // in by 48.8; for the left hand it mirrors this at x = 1 with -48.8. The info block takes the
    // opposite side, but its offsets -640 and -160 are no mirror images, so both are spelled out.
    const Case cases[] = {
        {true, {0, 0}, {0, 1}, 48.8f, engine::ui::TextAlign::UpperRight, {1, 0}, -640.0f, 65.0f, -45.0f, 90.0f},
        {false, {1, 0}, {1, 1}, -48.8f, engine::ui::TextAlign::UpperLeft, {0, 0}, -160.0f, 35.0f, 45.0f, -90.0f},
    };
    for (const auto& c : cases) {
        // Every case starts its own game with the hand already chosen, so no placement is left
        // over from the case before. The elements are looked up afresh by path for the same
        // reason.
        startGameWith(1280, 720, [&](GameScript& g) { g.isRightHand = c.right; });
        EXPECT_EQ(rect("panelLandscape").anchorMin(), c.barAnchorMin);
        EXPECT_EQ(rect("panelLandscape").anchorMax(), c.barAnchorMax);
        EXPECT_FLOAT_EQ(rect("panelLandscape").anchoredPosition().x, c.barX);
        EXPECT_EQ(label("infoLandscape/ScoreText").alignment(), c.align);
        EXPECT_EQ(rect("infoLandscape").anchorMin(), c.infoAnchor);
        EXPECT_EQ(rect("infoLandscape").anchorMax(), c.infoAnchor);
        EXPECT_FLOAT_EQ(rect("infoLandscape").anchoredPosition().x, c.infoX);
        for (const char* b :
             {"SettingsButton", "HintButton", "ScoresButton", "UndoButton", "NewGameButton", "AutoCompleteButton"}) {
            // All six buttons share one x, although their y values differ. Buttons and labels both
            // start at x = 0, so 65 or 35 and the label's offset and turn must come from the
            // game's placement.
            const std::string path = std::string("panelLandscape/") + b;
            EXPECT_FLOAT_EQ(rect(path).anchoredPosition().x, c.buttonX) << b;
            EXPECT_FLOAT_EQ(rect(path + "/Text").anchoredPosition().x, c.labelX) << b;
            EXPECT_FLOAT_EQ(rect(path + "/Text").rotation(), c.labelRotation) << b;
        }
    }
}

TEST_F(InterfaceTest, EachOrientationShowsItsOwnBarAndTexts) {
    startGame(1280, 720);
    EXPECT_TRUE(find("panelLandscape")->activeSelf());
    EXPECT_FALSE(find("panelPortrait")->activeSelf());
    // Compares object identity: the game must write to the display of the visible block, not to
    // the one with the same name in the other block.
    EXPECT_EQ(game->timeDisplay, find("infoLandscape/TimeText"));
    EXPECT_EQ(label("infoLandscape/ScoreText").text(), "SCORE: 0");
    EXPECT_EQ(label("infoLandscape/TimeText").text(), "TIME: 00:00");
    rotate(720, 1280);
    EXPECT_FALSE(find("panelLandscape")->activeSelf());
    EXPECT_TRUE(find("infoPortrait")->activeSelf());
    EXPECT_EQ(game->scoreDisplay, find("infoPortrait/ScoreText"));
    EXPECT_EQ(label("infoPortrait/MoveText").text(), "MOVE: 0");
    // The move counter goes from 0 to 1 after the rotation, which shows that later updates reach
    // the portrait text and not just the one copy made while rotating.
    game->alterMove(1);
    EXPECT_EQ(label("infoPortrait/MoveText").text(), "MOVE: 1");
    EXPECT_EQ(game->newGameButton, find("panelPortrait/NewGameButton"));
}

TEST_F(InterfaceTest, BarButtonsAreSpacedEvenly) {
    startGame(1280, 720);
    // Reads the resolved position at each call, so nothing is assumed about where the game leaves
    // the two end buttons; the others are judged relative to them.
    const auto y = [&](const char* b) { return rect(std::string("panelLandscape/") + b).position().y; };
    const float top = y("SettingsButton");
    const float bottom = y("NewGameButton");
    // The hint button halves the whole span, then scores and undo each halve one of the two parts,
    // which makes four equal gaps between five places.
    EXPECT_NEAR(y("HintButton"), (top + bottom) / 2, 1e-3f);
    EXPECT_NEAR(y("ScoresButton"), (top + y("HintButton")) / 2, 1e-3f);
    EXPECT_NEAR(y("UndoButton"), (y("HintButton") + bottom) / 2, 1e-3f);
    // Six buttons fill five places because auto-complete shares the undo button's place; the game
    // shows one or the other.
    EXPECT_NEAR(y("AutoCompleteButton"), y("UndoButton"), 1e-3f);
    rotate(720, 1280);
    const auto x = [&](const char* b) { return rect(std::string("panelPortrait/") + b).position().x; };
    EXPECT_NEAR(x("ScoresButton"), (x("SettingsButton") + x("HintButton")) / 2, 1e-3f);
    EXPECT_NEAR(x("UndoButton"), (x("HintButton") + x("NewGameButton")) / 2, 1e-3f);
}

TEST_F(InterfaceTest, UndoSlotAndPulseCarryOverARotation) {
    startGame(1280, 720);
    EXPECT_TRUE(find("panelLandscape/UndoButton")->activeSelf());
    EXPECT_FALSE(find("panelLandscape/AutoCompleteButton")->activeSelf());
    // Puts the slot by hand into the state where auto-complete replaces undo, through the game's
    // own pointers, which at this point refer to the landscape bar.
    game->undoButton->setActive(false);
    game->autocompleteButton->setActive(true);
    engine::TweenOptions pulse;
    pulse.duration = 0.3f;
    pulse.loop = engine::Loop::PingPong;
    // The looping pulse is started on the landscape button only, so a tween found on the portrait
    // button after the rotation must have been carried over.
    engine->tweens().scale(*game->autocompleteButton, {1.1f, 1.1f, 1.1f}, pulse);
    rotate(720, 1280);
    EXPECT_FALSE(find("panelPortrait/UndoButton")->activeSelf());
    EXPECT_TRUE(find("panelPortrait/AutoCompleteButton")->activeSelf());
    EXPECT_TRUE(engine->tweens().anyRunning(*find("panelPortrait/AutoCompleteButton")));
    // The old button must have lost its pulse too, or a hidden object would go on being animated.
    EXPECT_FALSE(engine->tweens().anyRunning(*find("panelLandscape/AutoCompleteButton")));
    // A reset has to undo all three parts of the state on the bar now in use: undo visible,
    // auto-complete hidden and its pulse stopped.
    game->resetGame(false);
    EXPECT_TRUE(find("panelPortrait/UndoButton")->activeSelf());
    EXPECT_FALSE(find("panelPortrait/AutoCompleteButton")->activeSelf());
    EXPECT_FALSE(engine->tweens().anyRunning(*find("panelPortrait/AutoCompleteButton")));
}

TEST_F(InterfaceTest, OpenSettingsDialogSurvivesARotationAtItsScrollPosition) {
    startGame(1280, 720);
    EXPECT_EQ(game->settingsPopup, find("settingsPopupLandscape"));
    auto& landscapeList = *find("settingsPopupLandscape/Mask/ScrollView")->getComponent<engine::ui::ScrollView>();
    find("settingsPopupLandscape")->setActive(true);
    // Position 1 is the top of the list and 0 the bottom, so 0.4 lies 0.4 x 400 = 160 units above
    // the bottom end.
    landscapeList.setVerticalNormalizedPosition(0.4f);
    rotate(720, 1280);
    EXPECT_FALSE(find("settingsPopupLandscape")->activeSelf());
    EXPECT_TRUE(find("settingsPopupPortrait")->activeSelf());
    auto& portraitList = *find("settingsPopupPortrait/Mask/ScrollView")->getComponent<engine::ui::ScrollView>();
    EXPECT_NEAR(portraitList.verticalNormalizedPosition(), 0.4f, 1e-4f);
    find("settingsPopupPortrait")->setActive(false);
    // 0.2 differs from the landscape list's earlier 0.4 and from the top, so the final check for
    // 1.0 tells a real reset from a copied position and from one left untouched.
    portraitList.setVerticalNormalizedPosition(0.2f);
    rotate(1280, 720);
    EXPECT_FALSE(find("settingsPopupLandscape")->activeSelf());
    EXPECT_NEAR(landscapeList.verticalNormalizedPosition(), 1.0f, 1e-4f) << "a closed dialog comes back at the top";
}

TEST_F(InterfaceTest, NewGameDialogButtons) {
    startGame(1280, 720);
    settle();
    // Emits the click signal instead of calling the game's method, so the connection between
    // button and game is tested as well.
    find("panelLandscape/NewGameButton")->getComponent<engine::ui::Button>()->onClick.emit();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::newgame);
    EXPECT_TRUE(find("newGamePopup")->activeSelf());
    // The clock stands still while the dialog is open; closing it through either button must let
    // time run again, which is checked for the replay below.
    EXPECT_FLOAT_EQ(engine->clock().timeScale(), 0.0f);
    // Taken as a copy, because the comparison after the new game needs the code from before it.
    const std::string code = game->gameCode;
    find("newGamePopup/ReplayGame")->getComponent<engine::ui::Button>()->onClick.emit();
    EXPECT_EQ(game->gameCode, code);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_FALSE(find("newGamePopup")->activeSelf());
    EXPECT_FLOAT_EQ(engine->clock().timeScale(), 1.0f);
    game->showNewGame();
    // Unlike the replay, this must produce another code, and the cards must already be on their
    // way when the click returns.
    find("newGamePopup/NewGame")->getComponent<engine::ui::Button>()->onClick.emit();
    EXPECT_NE(game->gameCode, code);
    EXPECT_TRUE(game->distributing);
}
