// How the interface toolkit lays out, draws and answers the finger: anchors, toggles, switch, scroll view,
// scroll bar, transparency groups, masks, hidden elements and the text cache.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AutomationCommands.h"
#include "app/AutomationContext.h"
#include "app/AutomationDump.h"
#include "app/InterfaceAutomation.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/TouchHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRoot.h"
#include "fake_backend.h"
#include "finger.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Every call to run uses this step, so frame counts in the tests read as time: run(30) is half a
// second, run(120) two seconds and run(600) ten.
constexpr double frame = 1.0 / 60.0;

// Each test gets its own engine over a fake backend, builds a scene with load and then acts
// through the finger, queued events or direct calls. The members are built in the order they are
// declared, and ui and finger both take the engine, so they must stay below it.
class UiTest : public ::testing::Test {
protected:
    // The engine takes ownership of this object through the unique_ptr on the next line. The raw
    // pointer stays behind so that a test can look into the backend, and it must not be deleted
    // here.
    FakeBackend* backend = new FakeBackend;
    Engine engine{std::unique_ptr<Backend>(backend), EngineOptions{}};
    UiRoot ui{engine};
    // Each touch runs one drawn frame, as the game's own frames do.
    Finger finger{engine, {1, frame, true}};

    // Wraps the given array of elements in a single Canvas object and makes that the whole scene.
    // One frame runs before it returns, so rectangles can be read straight away. Elements found
    // before a load belong to the earlier scene and have to be looked up again.
    void load(const char* canvasChildren) {
        const auto children = nlohmann::json::parse(canvasChildren);
        // In this initializer form a braced list whose entries are all pairs starting with a
        // string becomes a JSON object, and other lists become arrays. The number of braces
        // therefore matters: "objects" has to come out as an array holding one object.
        const nlohmann::json scene = {
            {"objects",
             {{{"name", "Canvas"}, {"components", {{"canvas", nlohmann::json::object()}}}, {"children", children}}}}};
        engine.setScene(engine.sceneLoader().build("Test", scene));
        run(1);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.runFrame(frame);
    }
    // The new size is only a queued event until a frame takes it in, hence the run.
    void resize(int w, int h) {
        engine.pushEvent(InputEvent::resize(w, h));
        run(1);
    }
    // The rectangle is dereferenced unchecked, so the path must name an element that exists in the
    // loaded scene and has a screen rectangle.
    Vec2 center(const char* path) { return screenRect(engine, path)->center(); }
    // Connects a click counter to the button at the path and returns its index, to be read with
    // clicks. The number lives on the heap because the listener keeps its address, which stays the
    // same when the vector grows and moves its unique_ptrs.
    int countClicks(const char* path) {
        auto* counter = new int(0);
        counters.emplace_back(counter);
        findElement<Button>(engine, path)->onClick.connect([counter] { ++*counter; });
        return static_cast<int>(counters.size()) - 1;
    }
    int clicks(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }
    std::vector<std::unique_ptr<int>> counters;
};

// One row of the table below: `rect` is the scene file's JSON with y growing upwards, `expected`
// is in screen pixels with y growing downwards from the top left corner.
struct RectCase {
    const char* name;
    int screenW, screenH;
    const char* rect;
    ScreenRect expected;
};

}  // namespace

// The conversion is the same throughout: place the box by its anchors and pivot, scale it by the
// canvas, then turn y over. For the first case the right edge is 1280 - 20, so x is 1260 - 200 =
// 1060, and y is 720 - 20 - 100 = 600.
TEST_F(UiTest, AnchorsPivotsAndScreenShapeGiveTheScreenRectangle) {
    // At 2560 x 1440 the canvas scale is 2, so the 200 x 100 corner box becomes 400 x 200 with
    // margins of 40: x is 2560 - 40 - 400 = 2120. Portrait 720 x 1280 and the taller 1280 x 960
    // both keep a scale of 1. In the stretch case the offsets are insets: 1280 - 10 - 30 = 1240
    // wide and 720 - 20 - 40 = 660 high, with the top at 40.
    const RectCase cases[] = {
        {"corner landscape",
         1280,
         720,
         R"({"anchor":[1,0],"pivot":[1,0],"pos":[-20,20],"size":[200,100]})",
         {1060, 600, 200, 100}},
        {"corner portrait",
         720,
         1280,
         R"({"anchor":[1,0],"pivot":[1,0],"pos":[-20,20],"size":[200,100]})",
         {500, 1160, 200, 100}},
        {"canvas scales with width",
         2560,
         1440,
         R"({"anchor":[1,0],"pivot":[1,0],"pos":[-20,20],"size":[200,100]})",
         {2120, 1200, 400, 200}},
        {"left bar landscape",
         1280,
         720,
         R"({"anchorMin":[0,0],"anchorMax":[0,1],"pos":[48.8,0],"size":[97.6,0]})",
         {0, 0, 97.6f, 720}},
        {"bottom bar portrait",
         720,
         1280,
         R"({"anchorMin":[0,0],"anchorMax":[1,0],"pos":[0,56],"size":[0,112]})",
         {0, 1168, 720, 112}},
        {"stretch with offsets",
         1280,
         720,
         R"({"stretch":true,"offsetMin":[10,20],"offsetMax":[-30,-40]})",
         {10, 40, 1240, 660}},
        {"quarter turn", 1280, 720, R"({"pos":[0,0],"size":[200,50],"rotation":90})", {615, 260, 50, 200}},
        {"taller screen keeps width",
         1280,
         960,
         R"({"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-10],"size":[100,50]})",
         {590, 10, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is set before the scene is loaded, so the frame inside load already lays the
        // element out for this case's screen.
        resize(c.screenW, c.screenH);
        load((std::string(R"([{"name":"E","components":{"rect":)") + c.rect + "}}]").c_str());
        const auto r = screenRect(engine, "E");
        // A missing rectangle has to end the test here, since the lines below dereference it.
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->x, c.expected.x, 0.01f);
        EXPECT_NEAR(r->y, c.expected.y, 0.01f);
        EXPECT_NEAR(r->width, c.expected.width, 0.01f);
        EXPECT_NEAR(r->height, c.expected.height, 0.01f);
    }
}

// Panel's bottom left corner is 100 units in from the canvas corner, so on screen it spans x 100
// to 500 and y 420 to 620. Tag hangs 10 units inside Panel's top right corner, which puts it at x
// 440, y 430.
TEST_F(UiTest, ChildAnchorsAreRelativeToTheParentAndPositionRoundTrips) {
    load(R"([{"name":"Panel","components":{"rect":{"anchor":[0,0],"pivot":[0,0],"pos":[100,100],"size":[400,200]}},
              "children":[{"name":"Tag","components":{"rect":{"anchor":[1,1],"pivot":[1,1],"pos":[-10,-10],"size":[50,20]}}}]}])");
    const auto r = screenRect(engine, "Panel/Tag");
    EXPECT_NEAR(r->x, 100 + 400 - 10 - 50, 0.01f);
    EXPECT_NEAR(r->y, 720 - 100 - 200 + 10, 0.01f);
    auto* tag = findElement<RectTransform>(engine, "Tag");
    // The round trip reads the position, moves the tag away and writes the same position back.
    // setPosition must then work out the anchored offset of -10, -10 again from the parent's
    // rectangle and the anchors.
    const Vec2 p = tag->position();
    tag->setAnchoredPosition({0, 0});
    tag->setPosition(p);
    EXPECT_NEAR(tag->anchoredPosition().x, -10, 1e-3);
    EXPECT_NEAR(tag->anchoredPosition().y, -10, 1e-3);
}

namespace {
// On the 1280 x 720 screen the view covers x 440 to 840 and y 210 to 510. Its content is 900 high
// and hangs from the top edge, so it can travel 600. Item spans y 310 to 390 at the start, while
// Far spans 590 to 670, below the view. Back fills the screen behind everything and catches
// touches that miss the list. Many tests rely on these numbers, so a change here moves their
// expectations.
const char* scrollScene = R"([
  {"name":"Back","components":{"rect":{"stretch":true},"image":{},"button":{}}},
  {"name":"Top","components":{"rect":{"anchor":[0.5,1],"pos":[0,-40],"size":[100,40]}}},
  {"name":"Scroll","components":{"rect":{"size":[400,300]},"image":{},"scrollView":{}},"children":[
    {"name":"Viewport","components":{"rect":{"stretch":true},"image":{},"mask":{"showGraphic":false}},"children":[
      {"name":"Content","components":{"rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"size":[0,900]}},
       "children":[
        {"name":"Item","components":{"rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-100],"size":[300,80]},
                                      "image":{},"button":{}}},
        {"name":"Far","components":{"rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-380],"size":[300,80]},
                                     "image":{},"button":{}}}]}]},
    {"name":"Scrollbar Vertical","components":{"rect":{"anchorMin":[1,0],"anchorMax":[1,1],"pivot":[1,0.5],"size":[20,0]},
                                               "image":{},"scrollbar":{}},"children":[
      {"name":"Sliding Area","components":{"rect":{"stretch":true}},"children":[
        {"name":"Handle","components":{"rect":{"stretch":true},"image":{}}}]}]}]}])";
}

// A press on a button inside a list can turn out to be a tap or a scroll, and the distance the
// finger travels decides which.
TEST_F(UiTest, TapClicksButADragOnTheScrollViewScrollsWithoutClicking) {
    load(scrollScene);
    const int item = countClicks("Item");
    const Vec2 at = center("Item");
    EXPECT_NEAR(at.x, 640, 0.01);
    EXPECT_NEAR(at.y, 350, 0.01);

    finger.tap(at);
    EXPECT_EQ(clicks(item), 1);
    finger.drag(at, {at.x + 4, at.y - 6}, 3);  // within the drag threshold: still a tap
    EXPECT_EQ(clicks(item), 2);

    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    // A normalized position of 1 is the top of the content and 0 the bottom, so scrolling down
    // lowers it.
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // The finger ends at y 230 and Item has moved up with it, so the release still lands on the
    // button. The count stays at 2 because the drag has taken the press away, not because the
    // finger missed. A full 120 of the 600 units would give 0.8; the limit of 0.85 leaves room for
    // the drag threshold.
    finger.drag(at, {at.x, at.y - 120}, 6);
    EXPECT_EQ(clicks(item), 2);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.85f);
    EXPECT_FALSE(findElement<Button>(engine, "Item")->isPressed());
}

// scrollIntoView moves the content just far enough to show a row, at once and without a glide. The
// checks that follow each call run no frame in between, so rectangles and the bar's value must be
// up to date on return.
TEST_F(UiTest, ARowOutsideTheViewIsScrolledTheLeastWayIntoIt) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    auto* content = findElement<RectTransform>(engine, "Content");
    const ScreenRect view = *screenRect(engine, "Scroll/Viewport");
    // The hundredth of a pixel at both edges is needed because a row brought in by the shortest
    // way ends exactly on the edge, where rounding could tip the comparison.
    auto inView = [&](const char* path) {
        const ScreenRect r = *screenRect(engine, path);
        return r.y >= view.y - 0.01f && r.y + r.height <= view.y + view.height + 0.01f;
    };
    ASSERT_FALSE(inView("Far"));

    // Far ends 460 units down the content and the view shows 300: its bottom comes to the view's bottom.
    EXPECT_TRUE(scroll->scrollIntoView(*findElement(engine, "Far")));
    EXPECT_NEAR(content->anchoredPosition().y, 160.0f, 1e-3);
    EXPECT_TRUE(inView("Far"));
    EXPECT_NEAR(findElement<Scrollbar>(engine, "Scroll/Scrollbar Vertical")->value(), 1.0f - 160.0f / 600.0f, 1e-4);

    // Item now sticks out above: its top comes to the view's top; once shown, nothing moves.
    EXPECT_TRUE(scroll->scrollIntoView(*findElement(engine, "Item")));
    // Item's top lies 100 units down the content, so with the content at 160 it is 60 units above
    // the view, and an offset of 100 just shows it.
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3);
    EXPECT_FALSE(scroll->scrollIntoView(*findElement(engine, "Item")));
    // Half a second of frames would reveal a leftover glide or spring that carries the content on.
    run(30);
    EXPECT_NEAR(content->anchoredPosition().y, 100.0f, 1e-3) << "it rests where it was put";
    const int far = countClicks("Far");
    EXPECT_TRUE(scroll->scrollIntoView(*findElement(engine, "Far")));
    // With the content at 160, Far spans y 430 to 510 on screen, so the tap on its centre at 470
    // passes the mask that hid it before.
    finger.tap(center("Far"));
    EXPECT_EQ(clicks(far), 1);
}

// A click needs the press and the release on the same element. The finger goes down on Item and
// comes up at a point covered by Back alone, so neither of them may count one.
TEST_F(UiTest, ReleasingAwayFromTheButtonDoesNotClick) {
    load(scrollScene);
    const int item = countClicks("Item");
    const int back = countClicks("Back");
    finger.press(center("Item"));
    finger.release({50, 50});
    EXPECT_EQ(clicks(item), 0);
    EXPECT_EQ(clicks(back), 0);
}

TEST_F(UiTest, ContentGlidesAfterReleaseAndStopsAtTheLimit) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    auto* content = findElement<RectTransform>(engine, "Content");
    const Vec2 at = center("Item");
    // A quick drag of 150 pixels in five steps leaves the content moving when the finger lifts.
    finger.drag(at, {at.x, at.y - 150}, 5);
    const float released = content->anchoredPosition().y;
    run(10);
    EXPECT_GT(content->anchoredPosition().y, released + 20.0f);
    // Ten seconds are ample for the glide to end. The speed must then be exactly zero, not merely
    // small, and the offset may not pass the 600 units of travel.
    run(600);
    EXPECT_EQ(scroll->velocity(), 0.0f);
    EXPECT_GE(scroll->verticalNormalizedPosition(), -0.001f);
    EXPECT_LE(content->anchoredPosition().y, 600.01f);
}

// The content starts at its top, so pulling down goes straight past the limit. This compares how
// the two kinds of movement treat that pull.
TEST_F(UiTest, ElasticContentSpringsBackAndClampedContentNeverLeaves) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    const Vec2 at = center("Item");
    finger.press(at);
    // Five moves of 30 pixels pull 150 beyond the top. Without resistance that would read 1 + 150
    // / 600 = 1.25, so the stretched value has to lie between 1 and 1.25.
    for (int i = 1; i <= 5; ++i) finger.move({at.x, at.y + 30.0f * i});
    const float stretched = scroll->verticalNormalizedPosition();
    EXPECT_GT(stretched, 1.0f);
    EXPECT_LT(stretched, 1.0f + 150.0f / 600.0f);  // the pull meets resistance
    finger.release({at.x, at.y + 150});
    run(120);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);

    scroll->setMovement(ScrollView::Movement::Clamped);
    // No frames are run to settle after this drag: a clamped list has nothing to spring back from
    // and must read exactly 1 already.
    finger.drag(at, {at.x, at.y + 150}, 5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

// The link between list and bar works both ways, so each side is moved in turn and the other is
// read one frame later.
TEST_F(UiTest, ScrollBarFollowsTheContentAndMovesIt) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    auto* bar = findElement<Scrollbar>(engine, "Scroll/Scrollbar Vertical");
    std::vector<float> heard;
    bar->onValueChanged.connect([&heard](float v) { heard.push_back(v); });
    run(1);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The handle's share of the track is the view's share of the content, 300 / 900.
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-4);

    scroll->setVerticalNormalizedPosition(0.25f);
    run(1);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 0.25f, 1e-4);

    bar->setValue(0.0f);
    run(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);

    bar->setValue(1.0f);
    run(1);
    // Handle: 100 px of a 300 px track at the top; dragging it down 100 px is half the travel.
    const auto handle = screenRect(engine, "Handle");
    EXPECT_NEAR(handle->height, 100.0f, 0.01f);
    EXPECT_NEAR(handle->y, 210.0f, 0.01f);
    // The handle can travel 300 - 100 = 200 pixels, so its centre going from y 260 to 360 takes
    // the value from 1 to 0.5, and the list must follow.
    finger.drag(handle->center(), {handle->center().x, handle->center().y + 100}, 4);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
}

namespace {

// Negative notches scroll towards the bottom of the list, positive ones back to the top. The
// position is the normalized one, 1 at the top.
struct WheelCase {
    const char* name;
    std::vector<float> notches;  // one wheel event per frame
    float position;              // where the list comes to rest
};

}  // namespace

// The expected position is 1 plus a fifth of the summed notches, kept within 0 and 1. Three
// notches down give 1 - 0.6 = 0.4, while nine would be 1080 units and stop at 600.
TEST_F(UiTest, AWheelScrollsTheListUnderThePointerInEasedNotches) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    auto* bar = findElement<Scrollbar>(engine, "Scroll/Scrollbar Vertical");
    const Vec2 over = center("Item");
    // 900 units of content in a 300-unit view: a notch of 120 units is a fifth of the travel.
    const WheelCase cases[] = {
        {"one notch towards the player", {-1.0f}, 0.8f},
        {"touchpad fractions add up", {-0.25f, -0.25f, -0.25f, -0.25f}, 0.8f},
        {"quick notches queue", {-1.0f, -1.0f, -1.0f}, 0.4f},
        {"back up", {-2.0f, 1.0f}, 0.8f},
        {"far beyond the bottom stops at it", {-9.0f}, 0.0f},
        {"beyond the top springs back", {-1.0f, 4.0f}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one list, so each starts by putting it back at the top, or the distance
        // of the previous case would carry over.
        scroll->setVerticalNormalizedPosition(1.0f);
        run(1);
        for (float n : c.notches) {
            engine.pushEvent(InputEvent::wheel(over.x, over.y, n));
            run(1);
        }
        // Two seconds let the easing finish, and in the last case the spring back as well, before
        // the resting place is compared.
        run(120);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-3);
        EXPECT_NEAR(bar->value(), c.position, 1e-3);
        EXPECT_FALSE(scroll->wheeling());
    }
}

// The other wheel test looks at where the list comes to rest; this one looks at the frames on the
// way there.
TEST_F(UiTest, ANotchGlidesOverAFewFramesAndStretchesAnElasticEndAsAFingerWould) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    const Vec2 over = center("Item");
    engine.pushEvent(InputEvent::wheel(over.x, over.y, -1.0f));
    run(1);
    // This is the part of the travel covered after one frame. The whole notch would be 120 / 600 =
    // 0.2, so 0.195 as the upper limit rules out a jump.
    const float first = 1.0f - scroll->verticalNormalizedPosition();
    EXPECT_GT(first, 0.05f);   // it starts at once,
    EXPECT_LT(first, 0.195f);  // but does not jump the whole notch
    run(5);                    // nearly all of it within a tenth of a second
    // Six frames have run by now, a tenth of a second, and at least nine tenths of the 0.2 must be
    // done.
    EXPECT_GT(1.0f - scroll->verticalNormalizedPosition(), 0.18f);

    // Pulled beyond the top, elastic content gives a little and meets resistance, then springs back.
    scroll->setVerticalNormalizedPosition(1.0f);
    engine.pushEvent(InputEvent::wheel(over.x, over.y, 3.0f));
    run(12);
    const float stretched = scroll->verticalNormalizedPosition();
    EXPECT_GT(stretched, 1.0f);
    // Three notches ask for 360 units, which would be 0.6 of the travel beyond the top. Resistance
    // must keep the stretch below half of that, under 1.3.
    EXPECT_LT(stretched, 1.0f + 360.0f / 600.0f * 0.5f);
    run(120);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);

    scroll->setMovement(ScrollView::Movement::Clamped);
    // A notch arrives in each of these frames while the list is held at the top, and the position
    // has to stay at exactly 1 in all of them. Together they ask for 1440 units that can't be
    // travelled.
    for (int frame = 0; frame < 12; ++frame) {
        engine.pushEvent(InputEvent::wheel(over.x, over.y, 1.0f));
        run(1);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    }
    // Held at the top, the turns beyond it are not saved up: one notch down moves at once.
    engine.pushEvent(InputEvent::wheel(over.x, over.y, -1.0f));
    // If the blocked turns had been stored, one notch down would merely reduce that debt and the
    // list would stay at 1. Reaching 0.8 shows they were dropped.
    run(30);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-3);
}

TEST_F(UiTest, AWheelAwayFromAnyListOrUnderAFingerScrollsNothing) {
    load(scrollScene);
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    const int back = countClicks("Back");
    // At this point there is just Back, which has no scroll view around it. The wheel must neither
    // move the list in the middle of the screen nor count as a click on Back.
    engine.pushEvent(InputEvent::wheel(50.0f, 50.0f, -3.0f));
    run(30);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(clicks(back), 0);

    // A finger that starts dragging the list takes over from a wheel still playing out.
    const Vec2 at = center("Item");
    engine.pushEvent(InputEvent::wheel(at.x, at.y, -3.0f));
    run(1);
    // The press alone, without a move, has to end the wheel. The position is read after the frame
    // the press runs, and what is left of the 360 units must not be played out while the finger
    // rests.
    finger.press(at);
    const float held = scroll->verticalNormalizedPosition();
    EXPECT_FALSE(scroll->wheeling());
    run(30);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), held);
    finger.release(at);
}

namespace {

// A dialog with two buttons, a hidden one, one switched off, a toggle, and a list whose last row lies below its view.
const char* focusScene = R"([
  {"name":"Table","components":{"rect":{"pos":[0,300],"size":[100,40]},"image":{},"button":{}}},
  {"name":"Dialog","components":{"rect":{"size":[600,600]},"image":{}},"children":[
    {"name":"First","components":{"rect":{"anchor":[0.5,1],"pos":[0,-40],"size":[200,50]},"image":{},"button":{}}},
    {"name":"Hidden","active":false,"components":{"rect":{"size":[10,10]},"image":{},"button":{}}},
    {"name":"Off","components":{"rect":{"size":[10,10]},"image":{},"button":{"interactable":false}}},
    {"name":"Choice","components":{"rect":{"anchor":[0.5,1],"pos":[0,-100],"size":[200,50]},"image":{},
                                    "toggle":{"isOn":false}}},
    {"name":"Scroll","components":{"rect":{"size":[400,200]},"image":{},"scrollView":{"scrollbar":""}},"children":[
      {"name":"Viewport","components":{"rect":{"stretch":true},"image":{},"mask":{"showGraphic":false}},"children":[
        {"name":"Content","components":{"rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"size":[0,800]}},
         "children":[
          {"name":"Row","components":{"rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-20],"size":[300,60]},
                                      "image":{},"button":{}}},
          {"name":"LastRow","components":{"rect":{"anchor":[0.5,1],"pivot":[0.5,1],"pos":[0,-700],"size":[300,60]},
                                          "image":{},"button":{}}}]}]}]},
    {"name":"Close","components":{"rect":{"anchor":[1,1],"pos":[-30,-30],"size":[40,40]},"image":{},"button":{}}}]}])";

// Turns objects into their names so that an order can be compared as plain strings, which also
// makes a failed comparison readable.
std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (const SceneObject* o : objects) out.push_back(o->name());
    return out;
}

}  // namespace

// Adds the focus scene and a KeyboardFocus to the plain fixture. Table lies outside Dialog on
// purpose: the tests pass Dialog as the scope, and controls outside it must not be reached.
class KeyboardFocusTest : public UiTest {
protected:
    KeyboardFocusTest() {
        load(focusScene);
        // The scene has to be loaded first, since the ring's object is added to its Canvas. It
        // comes after the loaded elements there, and the drawing test expects its quads at the
        // very end.
        SceneObject* object = engine.scene().find("Canvas")->createChild("Focus");
        object->addComponent<RectTransform>();
        focus = object->addComponent<KeyboardFocus>(&ring, 24.0f);
        dialog = engine.scene().find("Canvas/Dialog");
    }
    // Having no focus is given a name of its own, so the tests compare strings without checking
    // for null.
    std::string focusedName() const { return focus->focused() ? focus->focused()->name() : "nothing"; }

    // No other element is given this texture, so comparing addresses picks the ring's quads out of
    // a draw list.
    Texture ring{"ring", 64, 64};
    KeyboardFocus* focus = nullptr;
    SceneObject* dialog = nullptr;
};

// The order is that of the scene tree, not of the screen: Close sits in the top right corner but
// comes last. Hidden is inactive, Off is not interactable and Table is out of scope, so they are
// left out. LastRow counts although it is scrolled out of sight.
TEST_F(KeyboardFocusTest, TabWalksTheUsableControlsOfItsScopeInOrderAndWrapsAround) {
    EXPECT_EQ(names(KeyboardFocus::controls(*dialog)),
              (std::vector<std::string>{"First", "Choice", "Row", "LastRow", "Close"}));
    EXPECT_EQ(focusedName(), "nothing");
    // There are five controls and six steps, so the last step has to wrap around to First.
    const std::vector<std::string> forwards{"First", "Choice", "Row", "LastRow", "Close", "First"};
    for (const std::string& expected : forwards) {
        focus->next(*dialog);
        EXPECT_EQ(focusedName(), expected);
    }
    focus->previous(*dialog);
    EXPECT_EQ(focusedName(), "Close");
    // Clearing first matters: from First, a step back would reach Close by wrapping, which the
    // lines above already cover.
    focus->clear();
    focus->previous(*dialog);
    EXPECT_EQ(focusedName(), "Close") << "backwards from nowhere starts at the end";
}

// press acts at once, so the click and the toggle's state are read without a frame in between.
// With nothing focused it reports false.
TEST_F(KeyboardFocusTest, APressWorksTheFocusedControlAsATapWould) {
    const int first = countClicks("First");
    EXPECT_FALSE(focus->press()) << "nothing is focused yet";
    focus->next(*dialog);
    EXPECT_TRUE(focus->press());
    EXPECT_EQ(clicks(first), 1);
    focus->next(*dialog);
    EXPECT_TRUE(focus->press());
    EXPECT_TRUE(findElement<Toggle>(engine, "Choice")->isOn());
}

TEST_F(KeyboardFocusTest, AControlOutOfSightIsScrolledIntoViewAndOneThatCannotBeUsedLosesTheFocus) {
    auto* scroll = findElement<ScrollView>(engine, "Scroll");
    // Four steps from no focus lead past First, Choice and Row to LastRow.
    for (int i = 0; i < 4; ++i) focus->next(*dialog);
    ASSERT_EQ(focusedName(), "LastRow");
    const auto row = screenRect(engine, "LastRow");
    const auto view = screenRect(engine, "Viewport");
    // LastRow ends 760 units down an 800-unit content and the view shows 200, so the content moves
    // 560 of its 600 units. That leaves 1 - 560 / 600, about 0.07.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.1f);
    EXPECT_GE(row->y, view->y);
    EXPECT_LE(row->y + row->height, view->y + view->height);

    // The focus still points at the button right after this call; a frame has to run before the
    // loss of the focus is checked.
    findElement<Button>(engine, "LastRow")->setInteractable(false);
    run(1);
    EXPECT_EQ(focusedName(), "nothing");
    // The focus is put back on a control of the dialog first, so that hiding the dialog has
    // something to take away.
    focus->next(*dialog);
    engine.scene().find("Canvas/Dialog")->setActive(false);
    run(1);
    EXPECT_EQ(focusedName(), "nothing") << "a hidden dialog keeps no focus";
}

TEST_F(KeyboardFocusTest, TheRingIsDrawnAroundTheFocusedControlOverEverythingElse) {
    // Collects the ring's quads into the given vector and returns whether the last quad of the
    // whole list belongs to the ring, which means it is drawn over everything else.
    const auto countRing = [this](std::vector<DrawQuad>& ringQuads) {
        const DrawList list = engine.buildDrawList();
        ringQuads.clear();
        for (const DrawQuad& q : list.quads)
            if (q.texture == &ring) ringQuads.push_back(q);
        return !list.quads.empty() && list.quads.back().texture == &ring;
    };
    std::vector<DrawQuad> quads;
    countRing(quads);
    EXPECT_TRUE(quads.empty()) << "no ring until the focus goes somewhere";
    focus->next(*dialog);
    EXPECT_TRUE(countRing(quads));
    ASSERT_EQ(quads.size(), 9u);  // nine slices
    const auto button = screenRect(engine, "First");
    // The bounds start inside out, so the first corner sets all four and the loop needs no special
    // case.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawQuad& q : quads)
        for (const DrawVertex& v : q.corners) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
    // The outer edge of the ring must lie ringGap outside the button on all four sides, within a
    // pixel.
    EXPECT_NEAR(x0, button->x - KeyboardFocus::ringGap, 1.0f);
    EXPECT_NEAR(y0, button->y - KeyboardFocus::ringGap, 1.0f);
    EXPECT_NEAR(x1, button->x + button->width + KeyboardFocus::ringGap, 1.0f);
    EXPECT_NEAR(y1, button->y + button->height + KeyboardFocus::ringGap, 1.0f);
}

// A mask has two effects, tested one after the other: it cuts off touches outside its rectangle,
// and it gives the quads below it a clip rectangle.
TEST_F(UiTest, MaskClipsDrawingAndTouchesOfItsChildren) {
    load(scrollScene);
    const int far = countClicks("Far");
    const int back = countClicks("Back");
    // "Far" lies below the viewport's bottom edge (y 510) until the content scrolls.
    const Vec2 at = center("Far");
    EXPECT_GT(at.y, 510.0f);
    // Far's rectangle does contain this point, at y 630, so the touch falls through to Back purely
    // because of the mask.
    finger.tap(at);
    EXPECT_EQ(clicks(far), 0);
    EXPECT_EQ(clicks(back), 1);

    DrawList list = engine.buildDrawList();
    int clipped = 0;
    for (const auto& q : list.quads)
        if (q.clipped) {
            // The clip is the viewport's own rectangle, 400 x 300 centred on a 1280 x 720 screen:
            // (1280 - 400) / 2 = 440 and (720 - 300) / 2 = 210.
            ++clipped;
            EXPECT_EQ(q.clip.x, 440);
            EXPECT_EQ(q.clip.y, 210);
            EXPECT_EQ(q.clip.width, 400);
            EXPECT_EQ(q.clip.height, 300);
        }
    // Without this count the loop would also pass if no quad were clipped at all.
    EXPECT_GT(clipped, 0);
}

TEST_F(UiTest, HiddenElementsAndTransparentGroupsTakeNoTouches) {
    load(R"([
      {"name":"Back","components":{"rect":{"stretch":true},"image":{},"button":{}}},
      {"name":"Group","components":{"rect":{"stretch":true},"canvasGroup":{"alpha":0,"blocksRaycasts":false}},"children":[
        {"name":"Front","components":{"rect":{"size":[200,100]},"image":{},"button":{}}}]},
      {"name":"Hidden","active":false,"components":{"rect":{"size":[200,100]},"image":{},"button":{}}}])");
    const int back = countClicks("Back");
    const int front = countClicks("Front");
    const int hidden = countClicks("Hidden");
    const std::size_t drawn = engine.buildDrawList().quads.size();
    EXPECT_EQ(drawn, 1u);  // only the back: the group's subtree is transparent, "Hidden" inactive

    // The middle of the screen lies inside Back, Front and Hidden alike, so which button counts
    // the tap depends on visibility and the group alone.
    finger.tap({640, 360});
    EXPECT_EQ(clicks(back), 1);
    EXPECT_EQ(clicks(front), 0);
    EXPECT_EQ(clicks(hidden), 0);

    auto* group = findElement<CanvasGroup>(engine, "Group");
    // The scene turned off both drawing and touches for the group, and they are separate settings,
    // so both have to be turned on again before Front can be seen and tapped.
    group->setAlpha(1.0f);
    group->setBlocksRaycasts(true);
    finger.tap({640, 360});
    EXPECT_EQ(clicks(front), 1);
    EXPECT_EQ(engine.buildDrawList().quads.size(), 2u);

    setShown(engine, "Group", false);
    setShown(engine, "Back", false);
    // The interface is asked directly instead of through the finger, because the return value
    // tells whether it took the touch. The pointerUp that follows ends that touch.
    EXPECT_FALSE(ui.pointerDown({640, 360}));  // nothing of the interface is there: the table gets it
    ui.pointerUp({640, 360});
    EXPECT_EQ(clicks(front), 1);
}

TEST_F(UiTest, NonInteractableGroupKeepsTheTouchButIgnoresIt) {
    load(R"([{"name":"Group","components":{"rect":{"stretch":true},"canvasGroup":{"interactable":false}},"children":[
               {"name":"B","components":{"rect":{"size":[200,100]},"image":{},"button":{}}}]}])");
    const int b = countClicks("B");
    finger.tap({640, 360});
    // The tint is compared for exact equality, so the change of colour gets ten frames to arrive
    // at its end value.
    run(10);
    EXPECT_EQ(clicks(b), 0);
    EXPECT_EQ(findElement<Image>(engine, "B")->tint(), Selectable::Tints{}.disabled);
}

namespace {
// A and B belong to the group and name no checkmark, so theirs is the one under Background. Alone
// is outside the group's rule, since its toggle has no "group", and it names its own mark. The
// inner images have raycast off, which leaves touches to the toggle's own image.
const char* toggleScene = R"([{"name":"Group","components":{"rect":{"stretch":true},"toggleGroup":{}},"children":[
  {"name":"A","components":{"rect":{"pos":[-200,0],"size":[200,80]},"image":{},"toggle":{"isOn":true,"group":true}},
   "children":[{"name":"Background","components":{"rect":{"size":[40,40]},"image":{"raycast":false}},
                "children":[{"name":"Checkmark","components":{"rect":{"size":[30,30]},"image":{"raycast":false}}}]}]},
  {"name":"B","components":{"rect":{"pos":[200,0],"size":[200,80]},"image":{},"toggle":{"group":true}},
   "children":[{"name":"Background","components":{"rect":{"size":[40,40]},"image":{"raycast":false}},
                "children":[{"name":"Checkmark","components":{"rect":{"size":[30,30]},"image":{"raycast":false}}}]}]},
  {"name":"Alone","components":{"rect":{"pos":[0,200],"size":[200,80]},"image":{},"toggle":{"checkmark":"Mark"}},
   "children":[{"name":"Mark","components":{"rect":{"size":[30,30]},"image":{"raycast":false}}}]}]}])";
}

TEST_F(UiTest, ToggleFlipsShowsItsCheckmarkAndTellsListeners) {
    load(toggleScene);
    auto* alone = findElement<Toggle>(engine, "Alone");
    std::vector<bool> heard;
    alone->onValueChanged.connect([&heard](bool on) { heard.push_back(on); });
    EXPECT_FALSE(shown(engine, "Alone/Mark"));  // matched to the state when first shown
    finger.tap(center("Alone"));
    EXPECT_TRUE(alone->isOn());
    EXPECT_TRUE(shown(engine, "Alone/Mark"));
    finger.tap(center("Alone"));
    EXPECT_FALSE(alone->isOn());
    EXPECT_FALSE(shown(engine, "Alone/Mark"));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // A silent change still has to update the checkmark. Only the listeners are left out, so the
    // list of heard values keeps its two entries.
    alone->setIsOnWithoutNotify(true);
    EXPECT_TRUE(shown(engine, "Alone/Mark"));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOptionOn) {
    load(toggleScene);
    auto* a = findElement<Toggle>(engine, "Group/A");
    auto* b = findElement<Toggle>(engine, "Group/B");
    std::vector<std::string> heard;
    a->onValueChanged.connect([&heard](bool on) { heard.push_back(on ? "A on" : "A off"); });
    b->onValueChanged.connect([&heard](bool on) { heard.push_back(on ? "B on" : "B off"); });
    EXPECT_TRUE(shown(engine, "Group/A/Background/Checkmark"));
    EXPECT_FALSE(shown(engine, "Group/B/Background/Checkmark"));

    finger.tap(center("Group/B"));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(shown(engine, "Group/A/Background/Checkmark"));
    EXPECT_TRUE(shown(engine, "Group/B/Background/Checkmark"));
    // The order is part of the check: the option that goes off is reported before the one that
    // comes on.
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "B on"}));

    finger.tap(center("Group/B"));  // the chosen option stays chosen
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(heard.size(), 2u);

    // With switching off allowed, the same tap that was ignored above now turns B off, and the
    // group is left with no active toggle.
    findElement<ToggleGroup>(engine, "Group")->setAllowSwitchOff(true);
    finger.tap(center("Group/B"));
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(findElement<ToggleGroup>(engine, "Group")->activeToggle(), nullptr);
}

// A switch shows its state twice, by the handle's place between -25 and 25 and by the opacity of
// the track. Both must move together, over several frames after a tap and at once when set from
// code.
TEST_F(UiTest, SwitchAnimatesWhenTappedAndJumpsWhenSetDirectly) {
    load(
        R"([{"name":"Sound","components":{"rect":{"size":[100,50]},"image":{},"switch":{"handleOff":-25,"handleOn":25}},
              "children":[{"name":"TrackOn","components":{"rect":{"stretch":true},"image":{"raycast":false}}},
                          {"name":"Handle","components":{"rect":{"size":[40,40],"pos":[-25,0]},"image":{"raycast":false}}}]}])");
    auto* sw = findElement<Switch>(engine, "Sound");
    auto* handle = findElement<RectTransform>(engine, "Sound/Handle");
    auto* track = findElement<Image>(engine, "Sound/TrackOn");
    std::vector<bool> heard;
    sw->onValueChanged.connect([&heard](bool on) { heard.push_back(on); });
    EXPECT_FLOAT_EQ(track->color().a, 0.0f);

    finger.tap(center("Sound"));
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The touches of the tap run frames of their own, so the handle is already under way here but
    // has not arrived. Listeners have been told by now; they don't wait for the animation.
    EXPECT_TRUE(sw->animating());
    EXPECT_GT(handle->anchoredPosition().x, -25.0f);
    EXPECT_LT(handle->anchoredPosition().x, 25.0f);
    // Stopping game time before the remaining frames proves the point: the switch has to finish
    // within a quarter of a second although scaled time stands still.
    engine.clock().setTimeScale(0.0f);  // interface animations run in real time
    run(15);
    EXPECT_FALSE(sw->animating());
    EXPECT_FLOAT_EQ(handle->anchoredPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(track->color().a, 1.0f);

    // Called like this the switch jumps without a frame being run, and listeners hear nothing, so
    // the earlier tap remains the one entry.
    sw->set(false, false);
    EXPECT_FLOAT_EQ(handle->anchoredPosition().x, -25.0f);
    EXPECT_FLOAT_EQ(track->color().a, 0.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UiTest, ButtonShowsItsPressedLookWhileHeld) {
    load(
        R"([{"name":"B","components":{"rect":{"size":[200,100]},"image":{},"button":{"tints":{"pressed":"#808080"}}}}])");
    auto* image = findElement<Image>(engine, "B");
    finger.press({640, 360});
    // The look fades in and out, so ten frames are run after the press and again after the
    // release. The pressed grey #808080 is 128 of 255 in red, about 0.502.
    run(10);
    EXPECT_NEAR(image->tint().r, 128 / 255.0f, 1e-4);
    finger.release({640, 360});
    run(10);
    EXPECT_FLOAT_EQ(image->tint().r, 1.0f);
}

TEST_F(UiTest, SubmitClicksAButtonFromCode) {
    load(R"([{"name":"B","components":{"rect":{"size":[200,100]},"image":{},"button":{}},
              "children":[{"name":"Text","components":{"rect":{"stretch":true},"text":{"text":"Go"}}}]}])");
    const int b = countClicks("B");
    // The event is sent to the label, which has no button of its own. It has to climb to the
    // parent B, and send returns true because something there handled it.
    EXPECT_TRUE(ui.events().send(*findElement(engine, "B/Text"), Submit));
    EXPECT_EQ(clicks(b), 1);
}

// Rendering text is counted, so these numbers show the cache at work: frames without a change add
// nothing, while a new string or a new screen scale adds one.
TEST_F(UiTest, TextIsRenderedOnceAndAgainOnlyWhenItChanges) {
    load(R"([{"name":"T","components":{"rect":{"size":[300,40]},"text":{"text":"Score: 0","size":20}}}])");
    auto* text = findElement<Text>(engine, "T");
    run(5);
    EXPECT_EQ(text->renderCount(), 1);
    EXPECT_NEAR(text->renderedSize().y, 20.0f, 0.01f);
    text->setText("Score: 5");
    run(3);
    EXPECT_EQ(text->renderCount(), 2);
    // Doubling the screen doubles the pixels the text needs, but renderedSize is in canvas units
    // and therefore stays at 20.
    resize(2560, 1440);  // a sharper screen needs more pixels
    EXPECT_EQ(text->renderCount(), 3);
    EXPECT_NEAR(text->renderedSize().y, 20.0f, 0.01f);
}

// On one line the nineteen characters at size 30 would be about 285 wide with the fake font, far
// over the 100 of the box. The upper limit checks that the text fits, the lower one that it was
// not shrunk much further than needed.
TEST_F(UiTest, BestFitShrinksTextThatOverflowsItsBox) {
    load(R"([{"name":"T","components":{"rect":{"size":[100,40]},
              "text":{"text":"A rather long label","size":30,"bestFit":10}}}])");
    const Vec2 size = findElement<Text>(engine, "T")->renderedSize();
    EXPECT_LE(size.x, 100.0f);
    EXPECT_GT(size.x, 60.0f);
}

// The group takes the smallest size that its members need and draws them all at it. At 12 the long
// label is 16 x 6 = 96 wide and fits, at 13 it would be 104. "Missing/Text" names no element and
// must not disturb the others.
TEST_F(UiTest, TheLabelsOfASizeGroupShareTheSizeTheLongestFitsAt) {
    // Each label has 100 x 30 units; the fake font is half the size wide per letter.
    load(R"([{"name":"Bar","components":{"rect":{"size":[400,100]},
                "textSizeGroup":{"members":["A/Text","B/Text","C/Text","Missing/Text"]}},"children":[
              {"name":"A","components":{"rect":{"pos":[-150,0],"size":[100,30]}},"children":[
                {"name":"Text","components":{"rect":{"stretch":true},"text":{"text":"Play","size":24,"bestFit":8}}}]},
              {"name":"B","components":{"rect":{"pos":[0,0],"size":[100,30]}},"children":[
                {"name":"Text","components":{"rect":{"stretch":true},"text":{"text":"Hint","size":24,"bestFit":8}}}]},
              {"name":"C","components":{"rect":{"pos":[150,0],"size":[100,30]}},"active":false,"children":[
                {"name":"Text","components":{"rect":{"stretch":true},"text":{"text":"Sixteen letters!","size":24,
                                                                                  "bestFit":8}}}]}]},
             {"name":"Alone","components":{"rect":{"pos":[0,200],"size":[100,30]},
                                            "text":{"text":"Play","size":24,"bestFit":8}}}])");
    auto* a = findElement<Text>(engine, "Bar/A/Text");
    auto* b = findElement<Text>(engine, "Bar/B/Text");
    auto* c = findElement<Text>(engine, "Bar/C/Text");
    // Sixteen letters at 24 would be 192 wide: shrunk, 12 fits (96).
    const int longest = 12;
    // The hidden label counts too, so the size does not jump when it comes and goes.
    EXPECT_EQ(findElement(engine, "Bar")->getComponent<TextSizeGroup>()->sharedPixelSize(), longest);
    EXPECT_EQ(a->drawnPixelSize(), longest);
    EXPECT_EQ(b->drawnPixelSize(), longest);
    EXPECT_EQ(findElement<Text>(engine, "Alone")->drawnPixelSize(), 24) << "a label of no group keeps its own";

    // Four letters at 24 are 48 wide, so nothing holds the group down any more. The new size is
    // worked out during the next frame, which is why one is run before reading it.
    c->setText("Undo");
    run(1);
    EXPECT_EQ(a->drawnPixelSize(), 24) << "shorter words let the whole group grow back";
    EXPECT_EQ(b->drawnPixelSize(), 24);
    // The backend's list of texts grows with each rendering, so an unchanged length over five
    // frames means that the shared size has settled and doesn't flip back and forth.
    const std::size_t renders = backend->texts.size();
    run(5);
    EXPECT_EQ(backend->texts.size(), renders) << "nothing is rendered again while nothing changes";
}

// A label with a key takes what the lookup returns for it, and the text in the scene file is
// replaced. B has no key, so it is neither listed, counted nor changed.
TEST_F(UiTest, TextsFollowTheirKeys) {
    load(R"([{"name":"A","components":{"rect":{},"text":{"key":"HINT","text":"Hint"}}},
             {"name":"B","components":{"rect":{},"text":{"text":"Score: 12"}}}])");
    EXPECT_EQ(textKeys(engine), std::vector<std::string>{"HINT"});
    EXPECT_EQ(applyTexts(engine, [](std::string_view key) { return "fr:" + std::string(key); }), 1);
    EXPECT_EQ(findElement<Text>(engine, "A")->text(), "fr:HINT");
    EXPECT_EQ(findElement<Text>(engine, "B")->text(), "Score: 12");
}

TEST_F(UiTest, UnknownFieldsInASceneFileAreErrorsNamingTheObject) {
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Canvas"},
           {"components", {{"canvas", nlohmann::json::object()}}},
           {"children", {{{"name", "X"}, {"components", {{"image", {{"colour", "#ffffff"}}}}}}}}}}}};
    // The message itself is examined, so the error is caught by hand instead of with EXPECT_THROW.
    // It has to hold both the path of the object and the unknown field, and FAIL covers a build
    // that raises nothing.
    try {
        engine.sceneLoader().build("Bad", scene);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Canvas/X"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("colour"), std::string::npos);
    }
}

namespace {
// Counts the touches a world object receives. An end is counted only if the finger was still over
// the object.
struct TouchCounter : TouchHandler {
    int began = 0;
    int ended = 0;
    void touchBegan(const Touch&) override { ++began; }
    void touchEnded(const Touch&, bool over) override { ended += over ? 1 : 0; }
};
}  // namespace

// Script commands name their targets, and the command itself finds the place on the screen and
// plays the touch. The results are therefore checked right after a step, with no frames run by the
// test.
TEST_F(UiTest, ScriptsTapAndDragThingsByName) {
    load(scrollScene);
    app::AutomationCommands commands;
    app::addInterfaceCommands(commands);
    app::AutomationDump dump;
    dump.addSection(app::addInterfaceDump);
    app::AutomationContext context(engine, dump);
    // Parsing and running are separate stages, and this does both. Bad words are rejected by
    // parse, while a target that can't be touched shows up when the parsed command runs.
    auto step = [&](std::vector<std::string> words) { commands.parse(words)(context); };

    const int item = countClicks("Item");
    step({"tap", "Scroll/Viewport/Content/Item"});
    EXPECT_EQ(clicks(item), 1);
    // The drag goes from Item's centre at y 350 to Top's at y 40, 310 pixels or about half of the
    // 600 units of travel, so the list ends near 0.48. Item's count must not rise.
    step({"drag", "Item", "Top", "0.25"});
    EXPECT_EQ(clicks(item), 1);
    EXPECT_LT(findElement<ScrollView>(engine, "Scroll")->verticalNormalizedPosition(), 0.6f);

    setShown(engine, "Item", false);
    EXPECT_THROW(step({"tap", "Item"}), app::ScriptError);
    EXPECT_THROW(step({"tap", "Nowhere"}), app::ScriptError);
    // Only parse is called here, so the negative number has to be refused before anything runs.
    EXPECT_THROW(commands.parse({"drag", "Item", "Top", "-1"}), app::ScriptError);

    // A world object is touched through the table's routing once no element lies over it.
    setShown(engine, "Back", false);
    setShown(engine, "Scroll", false);
    SceneObject* piece = engine.scene().root().createChild("Piece");
    piece->setLocalPosition({2.0f, 1.0f, 0.0f});
    // The collider gives the object an extent that a touch can hit; the counter beside it receives
    // the touch.
    piece->addComponent<BoxCollider>(Vec3{1.0f, 1.0f, 0.1f});
    auto* touches = piece->addComponent<TouchCounter>();
    step({"tap", "Piece"});
    EXPECT_EQ(touches->began, 1);
    EXPECT_EQ(touches->ended, 1);

    // Item was hidden earlier and so was the Scroll around it, yet the dump must still list it,
    // marked as not shown and with its four rectangle numbers.
    const nlohmann::json out = dump.build(engine);
    bool listed = false;
    for (const auto& e : out.at("interface"))
        if (e.at("path") == "Canvas/Scroll/Viewport/Content/Item") {
            listed = true;
            EXPECT_FALSE(e.at("shown").get<bool>());
            EXPECT_EQ(e.at("rect").size(), 4u);
        }
    // The checks inside the loop run only for a matching path, so this makes sure that the element
    // was found at all.
    EXPECT_TRUE(listed);
}
