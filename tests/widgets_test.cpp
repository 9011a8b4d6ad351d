// The small interface widgets on their own: the scroll-limit guard, the frame-time line, the title-menu
// buttons and the rising points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/WorldText.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRoot.h"
#include "ui/FPSDisplay.h"
#include "ui/RisingText.h"
#include "ui/ScrollVerticalBlocker.h"
#include "ui/menuScript.h"
#include "temp_folder.h"

namespace {

using engine::SceneObject;
using engine::ui::Scrollbar;
using ui::ScrollVerticalBlocker;

// One scroll attempt: the value written to the bar and the one it must hold afterwards, which is
// the larger of the written value and the limit of 0.25.
struct LimitCase {
    float scrolledTo;
    float expected;
};

// The bar is a component of barObject and is created by a member initializer, so barObject has to
// stay declared above it.
class ScrollVerticalBlockerTest : public ::testing::Test {
protected:
    SceneObject barObject{"Scrollbar Vertical"};
    Scrollbar* bar = barObject.addComponent<Scrollbar>(nullptr);
};

class ScrollLimitTest : public ScrollVerticalBlockerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ScrollLimitTest, TheListStopsAtTheBottomLimit) {
    // The list listens to its bar before the guard is attached.
    std::vector<float> heard;
    // Connecting first means the list may hear the raw value before the guard corrects it. For 0.1
    // the list could briefly follow to 0.1, so the guard's correction has to reach it as a further
    // change that ends on 0.25.
    bar->onValueChanged.connect([&](float value) { heard.push_back(value); });
    barObject.addComponent<ScrollVerticalBlocker>(*bar, 0.25f);

    bar->setValue(GetParam().scrolledTo);

    EXPECT_FLOAT_EQ(bar->value(), GetParam().expected);
    // This has to be an ASSERT, since calling back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(heard.empty());
    // The list following the bar ends on the guarded value.
    EXPECT_FLOAT_EQ(heard.back(), GetParam().expected);
}

// Two values above the limit must pass unchanged, while 0.1 and 0 are both raised to 0.25.
INSTANTIATE_TEST_SUITE_P(Values, ScrollLimitTest,
                         ::testing::Values(LimitCase{0.6f, 0.6f}, LimitCase{0.2500001f, 0.2500001f},
                                           LimitCase{0.1f, 0.25f}, LimitCase{0.0f, 0.25f}));

TEST_F(ScrollVerticalBlockerTest, AValueOnTheLimitStaysWithoutMoving) {
    auto* blocker = barObject.addComponent<ScrollVerticalBlocker>(*bar);
    bar->setValue(ScrollVerticalBlocker::defaultBottomLimit);
    int changes = 0;
    // The counter is connected after the bar has been put on the limit, so it counts nothing but
    // what CheckLimit causes. A value equal to the limit must not be announced again as a change.
    bar->onValueChanged.connect([&](float) { ++changes; });

    blocker->CheckLimit();

    EXPECT_FLOAT_EQ(bar->value(), ScrollVerticalBlocker::defaultBottomLimit);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollVerticalBlockerTest, ARemovedGuardNoLongerHoldsTheBar) {
    {
        // The guard lives on the stack here, so the closing brace destroys it. Its destructor has
        // to drop the connection to the bar, because the bar outlives it and would otherwise call
        // into a dead object.
        ScrollVerticalBlocker blocker(*bar);
        bar->setValue(0.0f);
        EXPECT_FLOAT_EQ(bar->value(), ScrollVerticalBlocker::defaultBottomLimit);
    }
    // The bar still stands on the limit at this point, so writing 0 is a real change and would set
    // off a listener that had been left behind.
    bar->setValue(0.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

struct LabelCase {
    float deltaTime;
    std::string expected;
};

class FrameTimeLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The label shows milliseconds with one decimal and the rate as a rounded whole number. For 1/7 s
// that gives 142.857 ms, shown as 142.9, and 7 fps.
TEST_P(FrameTimeLabelTest, ShowsMillisecondsAndTheFrameRate) {
    EXPECT_EQ(ui::FPSDisplay::label(GetParam().deltaTime), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, FrameTimeLabelTest,
                         ::testing::Values(LabelCase{1.0f / 60.0f, "16.7 ms (60 fps)"},
                                           LabelCase{0.05f, "50.0 ms (20 fps)"}, LabelCase{0.004f, "4.0 ms (250 fps)"},
                                           LabelCase{1.0f / 7.0f, "142.9 ms (7 fps)"}));

// Each tick moves the smoothed time a tenth of the way to the new frame time. From 0 with frames
// of 0.1 s it goes to 0.01, then to 0.01 + 0.09 / 10 = 0.019. A frame of 1.019 s adds 1.0 / 10,
// giving 0.119.
TEST(FPSDisplayTest, TheFrameTimeIsSmoothedWhileTheLineIsHidden) {
    engine::Camera camera;
    camera.setScreen(1280, 720);
    SceneObject root;
    ui::FPSDisplay& display = ui::FPSDisplay::create(root, camera);
    EXPECT_FALSE(display.shown());

    display.tick(0.1f);
    EXPECT_FLOAT_EQ(display.deltaTime(), 0.01f);
    display.tick(0.1f);
    EXPECT_FLOAT_EQ(display.deltaTime(), 0.019f);
    // A single long frame moves the shown time a tenth of the way.
    display.tick(1.019f);
    EXPECT_FLOAT_EQ(display.deltaTime(), 0.119f);
}

class MenuButtonTest : public ::testing::Test {
protected:
    SceneObject button{"Options"};
    ui::menuScript* script = nullptr;
    engine::ui::PointerEvent event;

    void SetUp() override {
        // The scale is set before the script is added and is the base the pulse is measured from.
        // Three different values make a mix-up of the axes visible.
        button.setLocalScale({2.0f, 3.0f, 5.0f});
        script = button.addComponent<ui::optionScript>();
    }
    // Frames of 1/60 s until the pulse stops; how many it took, or -1 past ten seconds.
    int framesUntilStill() {
        for (int i = 1; i <= 600; ++i) {
            script->tick(1.0f / 60.0f);
            // The check follows the tick, so the frame that ends the pulse is counted as well.
            if (!script->playAnimation()) return i;
        }
        return -1;
    }
};

TEST_F(MenuButtonTest, PulsesOnXAndYWhileThePointerIsOver) {
    // Without the pointer a tick must neither scale the button nor advance the pulse timer. If it
    // did, the pulse below would stand at 0.2 s instead of 0.1 s.
    script->tick(0.1f);
    EXPECT_FLOAT_EQ(button.localScale().x, 2.0f);

    script->pointerEnter(event);
    script->tick(0.1f);
    // The pulse is sin(4t) * 0.2, which at 0.1 s is about 0.078. It is added to x and y, not
    // multiplied with them, so both grow by the same amount whatever their base; z stays as it is.
    const float size = std::sin(0.4f) * 0.2f;
    EXPECT_FLOAT_EQ(button.localScale().x, 2.0f + size);
    EXPECT_FLOAT_EQ(button.localScale().y, 3.0f + size);
    EXPECT_FLOAT_EQ(button.localScale().z, 5.0f);
    // The timer runs modulo a full turn: a frame a full turn long lands where the pulse was.
    script->tick(ui::menuScript::fullTurn);
    EXPECT_NEAR(button.localScale().x, 2.0f + size, 1e-5f);
    EXPECT_TRUE(script->playAnimation());
}

TEST_F(MenuButtonTest, AfterThePointerLeavesThePulseSettlesNearTheBaseScale) {
    script->pointerEnter(event);
    script->tick(0.3f);
    script->pointerExit(event);
    // sin(4t) next comes near nought at t = pi / 4, about 29 frames after 0.3 s.
    EXPECT_EQ(framesUntilStill(), 29);
    const float settled = button.localScale().x;
    EXPECT_NEAR(settled, 2.0f, ui::menuScript::restSize);
    script->tick(0.25f);
    // The scale is left where the pulse ended and does not jump to the base value, so further
    // ticks must not change it.
    EXPECT_FLOAT_EQ(button.localScale().x, settled);
}

TEST_F(MenuButtonTest, APointerBackBeforeThePulseSettlesKeepsItGoing) {
    script->pointerEnter(event);
    script->tick(0.3f);
    script->pointerExit(event);
    // Coming back cancels the pending stop. The pulse then passes through zero many times in the
    // 600 frames without ending.
    script->pointerEnter(event);
    EXPECT_EQ(framesUntilStill(), -1);
}

class MenuPressTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the interface goes before the engine it refers to,
    // and the engine before the folder whose path it was given. Reordering these declarations
    // would break that.
    const TempFolder temporary{"menu-press"};
    engine::Engine engine{nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, temporary.path.string()}};
    engine::ui::UiRoot interface { engine };
    engine::ui::PointerEvent event;

    SceneObject& menuButton(const char* name) { return *engine.scene().root().createChild(name); }
};

TEST_F(MenuPressTest, PlayStartsTheGameOnceTheFrameIsDone) {
    auto* play = menuButton("Play").addComponent<ui::playScript>(engine);
    play->pointerClick(event);
    // The click merely requests the scene. The old one, to whose root this button belongs, stays
    // current until runFrame makes the change.
    EXPECT_NE(engine.scene().name(), "Game");
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(engine.scene().name(), "Game");
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(MenuPressTest, ExitEndsTheApplication) {
    auto* exit = menuButton("Exit").addComponent<ui::exitScript>(engine);
    // Submitting takes the path without a pointer and must have the same effect as a click. Unlike
    // the scene change, the quit request is visible without running a frame.
    exit->submit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace

class RisingTextTest : public ::testing::Test {
protected:
    engine::Engine engine{nullptr, engine::EngineOptions{}};
    SceneObject& root = engine.scene().root();

    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.runFrame(frame);
    }
    // The text removes itself when its time is up, so it is looked up by name again; a pointer
    // kept across the end would dangle.
    SceneObject* risingObject() const { return root.find("RisingText"); }
    // A rising text made the way a scene would hold one: set up before its first frame.
    ui::RisingText& placed() {
        SceneObject* object = root.createChild("RisingText");
        object->setPosition({0.0f, -1.0f, -5.0f});
        // RisingText writes its number and fading colour to the WorldText on the same object, so
        // that component is added first.
        object->addComponent<engine::WorldText>();
        return *object->addComponent<ui::RisingText>(engine, engine::Color{1.0f, 0.8f, 0.2f, 1.0f});
    }

    static constexpr double frame = 1.0 / 60.0;
};

TEST_F(RisingTextTest, RisesAndFadesInGameTimeThenRemovesItself) {
    // The text starts at y = 1, lives 2 s and climbs 1.5 units a second. After 30 frames, half a
    // second, it stands at 1.75, and a quarter of its life is gone, so its alpha is 0.75.
    ui::RisingText::spawn(engine, root, {2.0f, 1.0f, -5.0f}, 7000, 2.0f, 1.5f);
    ASSERT_NE(risingObject(), nullptr);
    EXPECT_EQ(risingObject()->getComponent<engine::WorldText>()->text(), "7000");
    EXPECT_EQ(engine.idleTime(), 0.0) << "a sleeping window wakes to draw it";

    run(30);
    SceneObject* object = risingObject();
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(object->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(object->position().y, 1.0f + 1.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(object->getComponent<engine::WorldText>()->color().a, 0.75f, 1e-4f);

    // A dialog freezing game time holds it where it stands.
    engine.clock().setTimeScale(0.0f);
    run(30);
    EXPECT_NEAR(object->position().y, 1.75f, 1e-4f);
    engine.clock().setTimeScale(1.0f);

    // Frozen frames do not count, so this makes 30 + 89 = 119 frames, or 1.983 s. Two more frames
    // go past the 2 s mark even if rounding costs one.
    run(89);
    ASSERT_NE(risingObject(), nullptr) << "still there a frame before its two seconds are up";
    EXPECT_GT(risingObject()->getComponent<engine::WorldText>()->color().a, 0.0f);
    run(2);
    EXPECT_EQ(risingObject(), nullptr);
    EXPECT_EQ(engine.idleTime(), std::numeric_limits<double>::infinity());
}

TEST_F(RisingTextTest, ASetupBeforeTheFirstFrameGivesWayToTheStartValues) {
    ui::RisingText& rising = placed();
    rising.setup(25, 0.5f, 4.0f);
    EXPECT_FALSE(rising.started());
    run(1);
    EXPECT_EQ(root.find("RisingText")->getComponent<engine::WorldText>()->text(), "25");
    // The first frame puts the start values over those given to setup, and just the number 25
    // survives. With the requested speed of 4 the text would be near y = 3 after 61 frames, not
    // just above 0 as checked below.
    EXPECT_EQ(rising.velocity().y, ui::RisingText::startVelocity.y);
    EXPECT_EQ(rising.lifeLoss(), ui::RisingText::startLifeLoss);
    const engine::Color shown = root.find("RisingText")->getComponent<engine::WorldText>()->color();
    EXPECT_EQ(shown.g, 0.8f) << "the colour of the scene, with the fading alpha";
    run(60);
    EXPECT_NEAR(risingObject()->position().y, -1.0f + 61.0f / 60.0f, 1e-4f);
    run(60);
    EXPECT_EQ(risingObject(), nullptr) << "two seconds on its own";
}

TEST_F(RisingTextTest, ASetupAfterItStartedWithOneSecondEndsAfterOneSecondOfGameTime) {
    ui::RisingText& rising = placed();
    run(1);
    // Now that the first frame is over, the new values stay. That frame rose 1/60 at the start
    // speed of 1, and the next 59 rise 2/60 each, so y ends at about 0.983.
    rising.setup(10, 1.0f, 2.0f);
    run(59);
    ASSERT_NE(risingObject(), nullptr);
    EXPECT_NEAR(risingObject()->position().y, -1.0f + 1.0f / 60.0f + 2.0f * 59.0f / 60.0f, 1e-4f);
    run(2);
    EXPECT_EQ(risingObject(), nullptr);
}
