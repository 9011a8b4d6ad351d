// The small interface widgets on their own: the scroll-limit guard and the frame-time line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/ui/Scrollbar.h"
#include "ui/FPSDisplay.h"
#include "ui/ScrollVerticalBlocker.h"

namespace {

using engine::SceneObject;
using engine::ui::Scrollbar;
using ui::ScrollVerticalBlocker;

struct LimitCase {
    float scrolledTo;
    float expected;
};

class ScrollVerticalBlockerTest : public ::testing::Test {
protected:
    SceneObject barObject{"Scrollbar Vertical"};
    Scrollbar* bar = barObject.addComponent<Scrollbar>(nullptr);
};

class ScrollLimitTest : public ScrollVerticalBlockerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ScrollLimitTest, TheListStopsAtTheBottomLimit) {
    // The list listens to its bar before the guard is attached.
    std::vector<float> heard;
    bar->onValueChanged.connect([&](float value) { heard.push_back(value); });
    barObject.addComponent<ScrollVerticalBlocker>(*bar, 0.25f);

    bar->setValue(GetParam().scrolledTo);

    EXPECT_FLOAT_EQ(bar->value(), GetParam().expected);
    ASSERT_FALSE(heard.empty());
    // The list following the bar ends on the guarded value.
    EXPECT_FLOAT_EQ(heard.back(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ScrollLimitTest,
                         ::testing::Values(LimitCase{0.6f, 0.6f}, LimitCase{0.2500001f, 0.2500001f},
                                           LimitCase{0.1f, 0.25f}, LimitCase{0.0f, 0.25f}));

TEST_F(ScrollVerticalBlockerTest, AValueOnTheLimitStaysWithoutMoving) {
    auto* blocker = barObject.addComponent<ScrollVerticalBlocker>(*bar);
    bar->setValue(ScrollVerticalBlocker::defaultBottomLimit);
    int changes = 0;
    bar->onValueChanged.connect([&](float) { ++changes; });

    blocker->CheckLimit();

    EXPECT_FLOAT_EQ(bar->value(), ScrollVerticalBlocker::defaultBottomLimit);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollVerticalBlockerTest, ARemovedGuardNoLongerHoldsTheBar) {
    {
        ScrollVerticalBlocker blocker(*bar);
        bar->setValue(0.0f);
        EXPECT_FLOAT_EQ(bar->value(), ScrollVerticalBlocker::defaultBottomLimit);
    }
    bar->setValue(0.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

struct LabelCase {
    float deltaTime;
    std::string expected;
};

class FrameTimeLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FrameTimeLabelTest, ShowsMillisecondsAndTheFrameRate) {
    EXPECT_EQ(ui::FPSDisplay::label(GetParam().deltaTime), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, FrameTimeLabelTest,
                         ::testing::Values(LabelCase{1.0f / 60.0f, "16.7 ms (60 fps)"},
                                           LabelCase{0.05f, "50.0 ms (20 fps)"}, LabelCase{0.004f, "4.0 ms (250 fps)"},
                                           LabelCase{1.0f / 7.0f, "142.9 ms (7 fps)"}));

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

}  // namespace
