// How the engine's clocks, timed steps, tweens, scene tree, rays, touches and preferences behave.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/TouchHandler.h"
#include "engine/WorldText.h"
#include "fake_backend.h"
#include "finger.h"
#include "temp_folder.h"

using namespace engine;

namespace {

// Sixty frames make one second, so the frame counts below read as times: run(30) is half a second.
constexpr double frame = 1.0 / 60.0;

// A bare engine without a backend: no window and no scene file. Time passes only through run(),
// which makes every timing below repeatable.
class EngineTest : public ::testing::Test {
protected:
    Engine engine{nullptr, EngineOptions{}};
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.runFrame(frame);
    }
    // The object belongs to the scene; the reference is good until the object is destroyed.
    SceneObject& object(const std::string& name) { return *engine.scene().root().createChild(name); }
};

}  // namespace

// Thirty frames at normal speed and thirty frozen give 0.5 s of game time but 1.0 s of real time.
// The last frame's game step is 0, while the unscaled step keeps its full length.
TEST_F(EngineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    run(30);
    engine.clock().setTimeScale(0.0f);
    run(30);
    EXPECT_NEAR(engine.clock().gameTime(), 0.5, 1e-9);
    EXPECT_NEAR(engine.clock().realTime(), 1.0, 1e-9);
    EXPECT_EQ(engine.clock().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine.clock().unscaledDeltaTime(), static_cast<float>(frame));
}

TEST_F(EngineTest, TimedStepWaitsInGameTimeAndStandsStillWhileFrozen) {
    int fired = 0;
    engine.timers().after(1.12, [&] { ++fired; });
    run(30);
    engine.clock().setTimeScale(0.0f);
    // Ten seconds of real time, far beyond the 1.12 s wait. The step must neither run now nor
    // catch up later; it keeps the 0.5 s already counted.
    run(600);
    EXPECT_EQ(fired, 0);
    engine.clock().setTimeScale(1.0f);
    run(37);  // 30 + 37 frames = 1.1167 s
    EXPECT_EQ(fired, 0);
    run(1);  // 68 frames = 1.1333 s
    EXPECT_EQ(fired, 1);
}

TEST_F(EngineTest, RealTimeStepsRunWhileGameTimeIsFrozen) {
    int fired = 0;
    engine.clock().setTimeScale(0.0f);
    engine.timers().after(
        0.5, [&] { ++fired; }, TimeKind::Real);
    // Thirty frames just reach 0.5 s, so the step has to run in the frame in which it falls due,
    // not in the one after.
    run(30);
    EXPECT_EQ(fired, 1);
}

// Cancelling is allowed at any point: before the step runs, a second time with the same handle, or
// with a number that was not handed out here.
TEST_F(EngineTest, CancelledTimedStepNeverRunsAndStaleHandleIsHarmless) {
    int fired = 0;
    const int handle = engine.timers().after(0.1, [&] { ++fired; });
    EXPECT_TRUE(engine.timers().isPending(handle));
    engine.timers().cancel(handle);
    // Twenty frames are 0.33 s, well past the 0.1 s at which the step would have run.
    run(20);
    EXPECT_EQ(fired, 0);
    engine.timers().cancel(handle);
    engine.timers().cancel(12345);
    EXPECT_FALSE(engine.timers().isPending(handle));
}

// TimedSteps ties steps to an owner: destroying the owner or calling its cancel() drops its
// waiting steps, and steps of other owners or of none go on.
TEST_F(EngineTest, TimedStepsEndWithTheirOwnerAndLeaveTheOthers) {
    std::vector<std::string> fired;
    engine.timers().after(0.2, [&] { fired.push_back("unowned"); });
    auto kept = std::make_unique<TimedSteps>(engine.timers());
    auto gone = std::make_unique<TimedSteps>(engine.timers());
    kept->after(0.1, [&] { fired.push_back("kept"); });
    gone->after(0.1, [&] { fired.push_back("gone"); });
    // A step may end its own owner while it runs; the owner's other steps go with it.
    gone->after(0.05, [&] {
        fired.push_back("ends its owner");
        gone.reset();
    });
    EXPECT_TRUE(kept->anyPending());
    run(30);
    // The order follows the due times, 0.05, 0.1 and 0.2 s, not the order of creation: the unowned
    // step was added first and runs last.
    EXPECT_EQ(fired, (std::vector<std::string>{"ends its owner", "kept", "unowned"}));
    EXPECT_FALSE(kept->anyPending());
    kept->after(0.1, [&] { fired.push_back("cancelled"); });
    kept->cancel();
    run(30);
    // Still the three entries from before: the cancelled step added nothing.
    EXPECT_EQ(fired.size(), 3u);
}

// Two equal tweens are stopped halfway in the two possible ways. Cancelling leaves the object at 5
// of 10 and skips onComplete; finishing puts it at 10 and calls onComplete once.
TEST_F(EngineTest, CancelStopsWhereItStandsFinishJumpsToTheEndAndCompletes) {
    SceneObject& a = object("a");
    SceneObject& b = object("b");
    int completions = 0;
    // Both tweens get the same options and therefore the same counter, so a count of 1 shows that
    // just one of them completed.
    TweenOptions o{.duration = 1.0f, .onComplete = [&] { ++completions; }};
    const int ta = engine.tweens().move(a, {10, 0, 0}, o);
    const int tb = engine.tweens().move(b, {10, 0, 0}, o);
    run(30);
    engine.tweens().cancel(ta);
    engine.tweens().finish(tb);
    EXPECT_NEAR(a.position().x, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(b.position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine.tweens().isRunning(ta));
    EXPECT_FALSE(engine.tweens().isRunning(tb));
    // Runs past the planned end of both tweens, to show that neither moves its object or completes
    // again.
    run(60);
    EXPECT_NEAR(a.position().x, 5.0f, 0.01f);
    EXPECT_EQ(completions, 1);
}

// In steps of 0.25 s: the object is moved to -1 during the delay, the tween begins at 0.5 s,
// passes 0 at 0.75 s and reaches 1 at 1.0 s. Had the start been taken at creation, the value at
// 0.75 s would be 0.5.
TEST_F(EngineTest, TweenDelayWaitsAndStartValueIsTakenWhenItStarts) {
    SceneObject& a = object("a");
    engine.tweens().move(a, {1, 0, 0}, {.duration = 0.5f, .delay = 0.5f});
    run(15);
    a.setPosition({-1, 0, 0});  // moved during the delay: the tween starts from here
    run(15);
    EXPECT_NEAR(a.position().x, -1.0f, 1e-4f);
    run(15);
    EXPECT_NEAR(a.position().x, 0.0f, 0.01f);
    run(15);
    EXPECT_FLOAT_EQ(a.position().x, 1.0f);
}

TEST_F(EngineTest, RealTimeTweensRunWhileGameTimeIsFrozenAndGameTimeTweensDoNot) {
    SceneObject& real = object("real");
    SceneObject& game = object("game");
    engine.clock().setTimeScale(0.0f);
    engine.tweens().move(real, {1, 0, 0}, {.duration = 0.5f, .time = TimeKind::Real});
    engine.tweens().move(game, {1, 0, 0}, {.duration = 0.5f, .time = TimeKind::Game});
    run(60);
    EXPECT_FLOAT_EQ(real.position().x, 1.0f);
    EXPECT_FLOAT_EQ(game.position().x, 0.0f);
    // The game-time tween is held, not dropped: it still counts as running and would go on once
    // time does.
    EXPECT_TRUE(engine.tweens().anyRunning());
}

// The duration of 0.5 s covers one direction, so a cycle takes 1 s and two cycles take 2 s, or 120
// frames.
TEST_F(EngineTest, PingPongGoesThereAndBackForItsCyclesThenCompletes) {
    SceneObject& a = object("a");
    bool done = false;
    engine.tweens().scale(a, {2, 2, 2},
                          {.duration = 0.5f, .loop = Loop::PingPong, .cycles = 2, .onComplete = [&] { done = true; }});
    run(30);
    EXPECT_NEAR(a.localScale().x, 2.0f, 1e-3f);
    run(30);
    EXPECT_NEAR(a.localScale().x, 1.0f, 1e-3f);
    // Back at the start after 60 frames, but this is the end of the first cycle, so onComplete
    // must wait for the second.
    EXPECT_FALSE(done);
    run(60);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
}

TEST_F(EngineTest, EndlessPingPongRunsUntilCancelled) {
    SceneObject& a = object("a");
    // No cycle count is given, which makes the loop endless. One there-and-back takes 0.6 s, so
    // the 600 frames below cover more than sixteen.
    const int t = engine.tweens().scale(a, {1.1f, 1.1f, 1.1f}, {.duration = 0.3f, .loop = Loop::PingPong});
    run(600);
    EXPECT_TRUE(engine.tweens().isRunning(t));
    // Ends tweens by the object they move, so no handle is needed.
    engine.tweens().cancelAll(a);
    EXPECT_FALSE(engine.tweens().isRunning(t));
}

// The expected values follow from the curves: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and
// InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, mirrored to 0.875 at 0.75.
TEST_F(EngineTest, EasingsShapeProgress) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    const Case cases[] = {{Ease::Linear, 0.5f, 0.5f},       {Ease::OutQuint, 0.5f, 0.96875f},
                          {Ease::InQuad, 0.5f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f},
                          {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutBack, 1.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(applyEase(c.ease, c.at), c.expected, 1e-4f) << static_cast<int>(c.ease);
    // OutBack ends at 1 but goes beyond it on the way, so code using it must accept values above
    // the target.
    EXPECT_GT(applyEase(Ease::OutBack, 0.7f), 1.0f);
}

// Destroying an object ends its tweens without calling onComplete, so a completion cannot touch an
// object that no longer exists.
TEST_F(EngineTest, DestroyedObjectEndsItsTweensSilently) {
    SceneObject& a = object("a");
    int completions = 0;
    const int t = engine.tweens().move(a, {1, 0, 0}, {.duration = 1.0f, .onComplete = [&] { ++completions; }});
    a.destroy();
    // One frame is enough for both the object and its tween to be gone. The reference a must not
    // be used from here on.
    run(1);
    EXPECT_EQ(engine.scene().find("a"), nullptr);
    EXPECT_FALSE(engine.tweens().isRunning(t));
    run(120);
    EXPECT_EQ(completions, 0);
    // A handle kept after its object has gone may still be passed to cancel() and finish(); both
    // do nothing.
    engine.tweens().cancel(t);
    engine.tweens().finish(t);
}

namespace {
// Counts its own destruction, so a test sees when the engine frees it.
struct Tracked : Component {
    // Keeps a reference to the test's counter, so the counter must live longer than the component.
    // The engine outlives a test body, hence the component has to be freed within the test.
    explicit Tracked(int& freed) : freed_(freed) {}
    ~Tracked() override { ++freed_; }
    int& freed_;
};
// A bystander of another type, to show that removing one component leaves the rest alone.
struct Other : Component {};
}  // namespace

TEST_F(EngineTest, DestroyedComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
    SceneObject& a = object("a");
    SceneObject* child = a.createChild("child");
    int freed = 0;
    auto* tracked = a.addComponent<Tracked>(freed);
    a.addComponent<Other>();
    int tweenEnds = 0;
    const int t = engine.tweens().move(a, {1, 0, 0}, {.duration = 1.0f, .onComplete = [&] { ++tweenEnds; }});
    a.destroyComponent(*tracked);
    // Asking twice must not free it twice; the count below is exactly 1.
    a.destroyComponent(*tracked);
    EXPECT_TRUE(tracked->removalPending());
    EXPECT_EQ(a.getComponent<Tracked>(), tracked);  // still there for the rest of this frame
    // The component is freed here, while its object, the object's child, its other component and
    // its running tween all stay.
    run(1);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(a.getComponent<Tracked>(), nullptr);
    EXPECT_NE(a.getComponent<Other>(), nullptr);
    EXPECT_EQ(engine.scene().find("a"), &a);
    EXPECT_EQ(a.find("child"), child);
    EXPECT_TRUE(engine.tweens().isRunning(t));
    // With the frame above this makes 62 frames, just past the one second the tween needs.
    run(61);
    EXPECT_EQ(tweenEnds, 1);
}

// The second tween is added from inside the first one's completion, while the engine is busy
// updating tweens. Two times 0.1 s is 12 frames, so 20 are enough for both.
TEST_F(EngineTest, CompletionMayStartAnotherTween) {
    SceneObject& a = object("a");
    engine.tweens().move(a, {1, 0, 0}, {.duration = 0.1f, .onComplete = [&] {
                                            engine.tweens().move(a, {1, 1, 0}, {.duration = 0.1f});
                                        }});
    run(20);
    EXPECT_FLOAT_EQ(a.position().y, 1.0f);
}

// find() answers null for a path that breaks off at any point and says nothing; findOrLog()
// answers null too, but logs the path sought and the object it searched from.
TEST_F(EngineTest, PathLookupQuietAndLoud) {
    SceneObject& popup = object("settingsPopup");
    popup.createChild("Mask")->createChild("ScrollView")->createChild("Viewport")->createChild("Content");
    EXPECT_EQ(popup.find("Mask/ScrollView/Viewport/Content")->name(), "Content");
    EXPECT_EQ(engine.scene().find("settingsPopup/Mask/ScrollView")->name(), "ScrollView");
    EXPECT_EQ(engine.scene().find("settingsPopup/Mask/ScrollView")->path(), "settingsPopup/Mask/ScrollView");
    EXPECT_EQ(popup.find("Mask/Nope/Viewport"), nullptr);
    // Started after the quiet lookups, so it holds what findOrLog() wrote.
    engine::log::Capture captured;
    EXPECT_EQ(popup.findOrLog("Mask/Nope"), nullptr);
    const std::string logged = captured.text();
    EXPECT_NE(logged.find("Mask/Nope"), std::string::npos);
    EXPECT_NE(logged.find("settingsPopup"), std::string::npos);
}

TEST_F(EngineTest, NamedLookupTakesTheFirstDepthFirstAndMayNeedAPathBelow) {
    SceneObject& root = engine.scene().root();
    SceneObject& first = object("Panel");
    first.createChild("Title");
    SceneObject& deep = *first.createChild("Group")->createChild("Button");
    SceneObject& second = object("Second");
    SceneObject& withLabel = *second.createChild("Button");
    withLabel.createChild("Label");
    // Depth-first order finds the button inside Panel/Group before the one directly under Second,
    // although the latter is nearer the root.
    EXPECT_EQ(root.findNamed("Button"), &deep);
    // With a path given, a button without that child is passed over and the search goes on, so
    // this reaches the second one. An empty path sets no such condition, and a path no button has
    // gives null.
    EXPECT_EQ(root.findNamed("Button", "Label"), withLabel.find("Label"));
    EXPECT_EQ(root.findNamed("Button", ""), &deep);
    EXPECT_EQ(root.findNamed("Button", "Nope"), nullptr);
    EXPECT_EQ(root.findNamed("Nowhere"), nullptr);
    // The object searched from is not among its own descendants.
    EXPECT_EQ(first.findNamed("Panel"), nullptr);
}

// Captures nest: while the inner one exists it takes the lines, and the outer one receives them
// again afterwards. The outer text therefore lacks both inner lines.
TEST(LogCaptureTest, TheNewestCaptureReadsEveryLineWithItsLevelFromAnyThread) {
    log::Capture outer;
    log::info("before");
    {
        log::Capture inner;
        log::warning("inside");
        // Joined at once, so the worker's line is written before the lines are read and its place
        // after "inside" is certain.
        std::thread([] { log::error("from a worker"); }).join();
        const std::vector<log::Line> lines = inner.lines();
        // An assertion, because the next lines index into the list.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, log::Level::warning);
        EXPECT_EQ(lines[1].level, log::Level::error);
        EXPECT_EQ(inner.text(), "inside\nfrom a worker\n");
    }
    log::info("after");
    EXPECT_EQ(outer.text(), "before\nafter\n");
    outer.clear();
    EXPECT_FALSE(outer.contains("before"));
}

// Local positions add up through the parent: (1, 2, 0) + (0.5, 0, -0.01) = (1.5, 2, -0.01).
// Setting a world position works backwards, so world zero becomes local (-1, -2, 0).
TEST_F(EngineTest, WorldTransformComposesParents) {
    SceneObject& table = object("table");
    table.setLocalPosition({1, 2, 0});
    SceneObject* card = table.createChild("card");
    card->setLocalPosition({0.5f, 0, -0.01f});
    EXPECT_EQ(card->position(), Vec3(1.5f, 2, -0.01f));
    card->setPosition({0, 0, 0});
    EXPECT_EQ(card->localPosition(), Vec3(-1, -2, 0));
}

namespace {
SceneObject& box(SceneObject& parent, const std::string& name, Vec3 at, Vec3 size = {1, 1, 0.1f}) {
    SceneObject* o = parent.createChild(name);
    o->setLocalPosition(at);
    o->addComponent<BoxCollider>(size);
    return *o;
}
}  // namespace

// The ray starts inside "start", which is therefore left out, and passes "beside" by five units.
// The two remaining boxes come back sorted by distance.
TEST_F(EngineTest, RaysHitNearestFirstAndSkipTheColliderTheyStartIn) {
    SceneObject& root = engine.scene().root();
    box(root, "front", {0, 0, 1});
    box(root, "back", {0, 0, 3});
    box(root, "beside", {5, 0, 2});
    box(root, "start", {0, 0, 0});
    const auto hits = raycastAll(root, {0, 0, 0}, {0, 0, 1}, 5.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "front");
    EXPECT_EQ(hits[1].object->name(), "back");
    // The distance is measured to the face that is hit, not to the centre: 1 - 0.1 / 2 = 0.95.
    EXPECT_NEAR(hits[0].distance, 0.95f, 1e-5f);
    // The length limits the search: 0.5 ends before the nearest face at 0.95.
    EXPECT_EQ(raycastAll(root, {0, 0, 0}, {0, 0, 1}, 0.5f).size(), 0u);
}

// Two ways to take a box out of ray tests: switching its whole object off, or disabling just the
// collider. Both boxes lie nearer than the one that is found.
TEST_F(EngineTest, RaysIgnoreInactiveAndDisabledColliders) {
    SceneObject& root = engine.scene().root();
    box(root, "hidden", {0, 0, 1}).setActive(false);
    box(root, "off", {0, 0, 2}).getComponent<BoxCollider>()->setEnabled(false);
    box(root, "seen", {0, 0, 3});
    const auto hits = raycastAll(root, {0, 0, -1}, {0, 0, 1}, 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->name(), "seen");
}

namespace {
struct Recorder : TouchHandler {
    // Several recorders write to one shared list, so the list shows the order across objects. It
    // belongs to the test and must outlive the handlers.
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void touchBegan(const Touch&) override { log->push_back(name + " began"); }
    void touchMoved(const Touch&) override { log->push_back(name + " moved"); }
    // The flag tells whether the finger was lifted over the object on which it went down.
    void touchEnded(const Touch&, bool same) override { log->push_back(name + (same ? " ended over" : " ended away")); }
};

// Stands in for the interface layer: the test sets takes to decide whether a press stops here or
// goes on to the table, and the counters show what reached the layer.
struct FakeInterface : PointerLayer {
    bool takes = false;
    int downs = 0;
    int ups = 0;
    bool pointerDown(Vec2) override {
        ++downs;
        return takes;
    }
    void pointerMove(Vec2) override {}
    void pointerUp(Vec2) override { ++ups; }
};
}  // namespace

class PointerTest : public EngineTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        engine.camera().setScreen(1280, 720);
        // The size is half the visible height: 720 pixels for 7.2 units.
        engine.camera().setOrthographicSize(3.6f);  // 100 pixels per unit
        SceneObject& root = engine.scene().root();
        // On screen, near spans x from 590 to 690 and far from 630 to 730 one unit behind it, so
        // they overlap at the middle. The third box lies apart, around x = 940.
        box(root, "near", {0, 0, 0}).addComponent<Recorder>(&log, "near");
        box(root, "far", {0.4f, 0, 1}).addComponent<Recorder>(&log, "far");
        box(root, "right", {3, 0, 0}).addComponent<Recorder>(&log, "right");
    }
    // Its touches wait for the test's frames, so a press and a lift can land in one.
    Finger finger{engine, {.framesPerEvent = 0}};
};

TEST_F(PointerTest, TouchGoesToNearestColliderAndStaysWithItUntilLifted) {
    // The middle of the screen, where both near and far are under the finger; the nearer one must
    // win.
    finger.press({640, 360});
    run(1);
    EXPECT_TRUE(engine.input().downThisFrame());
    // This is the centre of the right box. The touch still belongs to near, so right hears
    // nothing, and the lift is reported as away from near.
    finger.move({940, 360});
    run(2);
    finger.release({940, 360});
    run(1);
    EXPECT_TRUE(engine.input().upThisFrame());
    run(1);
    EXPECT_FALSE(engine.input().upThisFrame());
    const std::vector<std::string> expected{"near began", "near moved", "near moved", "near moved", "near ended away"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerTest, EndedOverTheSameObjectIsReported) {
    finger.press({940, 360});
    // Press and lift reach the engine in the same frame, and both must be delivered in order. The
    // few pixels between them stay within the box.
    finger.release({945, 362});
    run(1);
    const std::vector<std::string> expected{"right began", "right ended over"};
    EXPECT_EQ(log, expected);
}

// The interface is asked first. When it takes the press, the table hears neither press nor lift,
// and the lift goes to the interface; when it declines, the same press reaches the box.
TEST_F(PointerTest, InterfaceUnderThePointerTakesTheTouchBeforeTheTable) {
    FakeInterface ui;
    engine.input().setInterface(&ui);
    ui.takes = true;
    finger.press({640, 360});
    finger.release({640, 360});
    run(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui.ups, 1);
    ui.takes = false;
    finger.press({640, 360});
    run(1);
    EXPECT_EQ(log.front(), "near began");
    // The engine keeps a plain pointer to ui, which ends with this function, so it has to be taken
    // back before the engine goes on without it.
    engine.input().setInterface(nullptr);
}

TEST_F(PointerTest, TouchOnNothingReachesNoHandler) {
    // World x of about -6.3, far from every box. Lifting over near afterwards must not wake its
    // handler, since a touch belongs to the object it began on.
    finger.press({10, 10});
    finger.release({640, 360});
    run(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, DestroyedHandlerNoLongerReceivesTheTouch) {
    finger.press({640, 360});
    run(1);
    // The object goes in the middle of a touch. The lift that follows has no receiver and must be
    // dropped without a call, so the last entry is still a move.
    engine.scene().find("near")->destroy();
    run(1);
    finger.release({640, 360});
    run(1);
    EXPECT_EQ(log.back(), "near moved");
}

TEST_F(PointerTest, ScreenAndWorldConvertBothWays) {
    // Screen y runs downwards and world y upwards: 740 is 100 pixels right of the centre and 260
    // is 100 above it, which makes (1, 1). The third value is the depth from the camera, and 10
    // reaches the plane z = 0.
    const Vec3 w = engine.camera().screenToWorld({740, 260, 10});
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 1.0f, 1e-5f);
    EXPECT_NEAR(w.z, 0.0f, 1e-5f);
    const Vec3 s = engine.camera().worldToScreen(w);
    EXPECT_NEAR(s.x, 740.0f, 1e-3f);
    EXPECT_NEAR(s.y, 260.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-5f);
}

// Each test gets a folder of its own. Member order matters: dir copies the path of temporary, so
// it has to be declared after it.
class PreferenceStoreTest : public ::testing::Test {
protected:
    const TempFolder temporary{"prefs"};
    const std::filesystem::path dir = temporary.path;
    std::string file() const { return (dir / "preferences.json").string(); }
};

TEST_F(PreferenceStoreTest, ValuesSurviveFlushAndReload) {
    {
        // The store lives in an inner block, so it is gone before the second one opens and the
        // values read there can come from nowhere but the file.
        PreferenceStore store(file());
        EXPECT_EQ(store.getInt("videoAdsDecount", -1), -1);
        store.setInt("videoAdsDecount", 5);
        store.setString("last_version", "17064");
        store.setInt("gone", 1);
        // Set and deleted before the same flush, so the key must not reach the file at all.
        store.deleteKey("gone");
        EXPECT_TRUE(store.flush());
    }
    PreferenceStore again(file());
    EXPECT_EQ(again.getInt("videoAdsDecount", -1), 5);
    EXPECT_EQ(again.getString("last_version"), "17064");
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getInt("last_version", 7), 7);  // a text is not an integer
}

TEST_F(PreferenceStoreTest, FlushReplacesTheFileWholeAndLeavesNoTemporary) {
    PreferenceStore store(file());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    // The second save meets an existing file, which it must replace without leaving a backup or
    // temporary beside it.
    store.setInt("a", 2);
    ASSERT_TRUE(store.flush());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "preferences.json");
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(PreferenceStore(file()).getInt("a"), 2);
}

// The pattern is exact: a leading dot, the file name, ".saving-" and six characters. The unrelated
// names come close on purpose, one of them with seven characters, and must survive the save.
TEST_F(PreferenceStoreTest, SaveSweepsAwayTemporariesOfAKilledSaveAndNothingElse) {
    const std::string leftover = (dir / ".preferences.json.saving-a1B2c3").string();
    const std::vector<std::string> unrelated = {file() + ".bak", file() + ".backup", file() + ".a1B2c3",
                                                (dir / ".preferences.json.saving-a1B2c3d").string()};
    // The stream is a temporary object, closed at the end of the statement, so the content is on
    // disk before the store opens.
    std::ofstream(leftover) << "half";
    for (const std::string& name : unrelated) std::ofstream(name) << "keep";
    PreferenceStore store(file());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    for (const std::string& name : unrelated) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// A bad value costs just its own key: the getter gives the caller's default and the log names the
// key, while the good values in the same file remain readable.
TEST_F(PreferenceStoreTest, ValuesOutOfRangeOrOfTheWrongTypeReadAsTheDefaultWithTheKeyLogged) {
    std::ofstream(file()) << R"({"big": 99999999999, "small": -2147483649, "fraction": 2.5, "switch": true,
                                "list": [1], "text": "five", "count": 7, "edge": -2147483648})";
    // Started before the store is built, so that messages written while the file is loaded are
    // caught as well as those from the getters.
    engine::log::Capture captured;
    PreferenceStore store(file());
    struct Case {
        const char* key;
        const char* logged;
    };
    for (const Case& c : {Case{"big", "99999999999 is outside the range"}, Case{"small", "outside the range"},
                          Case{"fraction", "a number is neither"}, Case{"switch", "a boolean is neither"},
                          Case{"list", "an array is neither"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, 42), 42);
        // A value that is neither a text nor an integer in range counts as absent, not merely as
        // unreadable.
        EXPECT_FALSE(store.hasKey(c.key));
    }
    // These two are valid values asked for as the wrong type: the default is given, yet the
    // matching getter below still returns the stored value.
    EXPECT_EQ(store.getInt("text", 42), 42);
    EXPECT_EQ(store.getString("count", "none"), "none");
    EXPECT_EQ(store.getInt("count", 42), 7);
    // The lowest 32-bit integer is still accepted; "small" is one below it and was refused.
    EXPECT_EQ(store.getInt("edge", 42), -2147483648);
    EXPECT_EQ(store.getString("text"), "five");
    const std::string log = captured.text();
    // Seven keys must be named in the log. "edge" is not among them, since its value was usable.
    for (const char* key : {"big", "small", "fraction", "switch", "list", "text", "count"})
        EXPECT_NE(log.find(std::string("Preference \"") + key + "\" ignored"), std::string::npos) << key << "\n" << log;
    EXPECT_NE(log.find("99999999999 is outside the range of a 32-bit integer; its default is used"), std::string::npos)
        << log;
}

// A file the store cannot read may still hold something of use to its owner, so the save moves it
// aside instead of overwriting it.
TEST_F(PreferenceStoreTest, AFileThatCannotBeParsedIsKeptAsideAtTheFirstFlush) {
    std::ofstream(file()) << "{not json";
    engine::log::Capture captured;
    PreferenceStore store(file());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    const std::string log = captured.text();
    EXPECT_NE(log.find("kept as " + file() + ".unreadable"), std::string::npos) << log;
    std::ifstream kept(file() + ".unreadable");
    // The old content must be unchanged to the last byte, while the normal name now holds a
    // readable file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{not json");
    EXPECT_EQ(PreferenceStore(file()).getInt("a"), 1);
}

TEST_F(PreferenceStoreTest, FailedWriteKeepsTheOldFile) {
    PreferenceStore store(file());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    // A file-size limit below the new content behaves like a full disk: the write fails half-way.
    for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into an ordinary write error that the store can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered. A process may raise that again up to the hard limit, which
    // is what makes the restoring call possible.
    tight.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    engine::log::Capture captured;
    // The result is kept and checked later: limit and handler must be restored first, because they
    // apply to the whole process, including any file the test program itself writes.
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(flushed);
    EXPECT_NE(captured.text().find("Preferences not saved"), std::string::npos);
    // A fresh store must find the first save complete, with none of the new keys, and the folder
    // must hold no half-written file.
    PreferenceStore reloaded(file());
    EXPECT_EQ(reloaded.getInt("a"), 1);
    EXPECT_FALSE(reloaded.hasKey("key0"));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "preferences.json");
}

// Opening a broken file does not throw: the store logs it and starts with no keys.
TEST_F(PreferenceStoreTest, BrokenFileStartsEmpty) {
    std::ofstream(file()) << "{not json";
    engine::log::Capture captured;
    PreferenceStore store(file());
    EXPECT_NE(captured.text().find("Preferences ignored"), std::string::npos);
    EXPECT_FALSE(store.hasKey("a"));
}

// Pause is sent twice and reported once, since the engine is already paused. Quit is requested
// both by an event and by a call, and its listeners still run a single time.
TEST_F(EngineTest, QuitListenersRunOnceAndPauseResumePair) {
    int quits = 0, pauses = 0, resumes = 0;
    engine.onQuit([&] { ++quits; });
    engine.onPause([&] { ++pauses; });
    engine.onResume([&] { ++resumes; });
    engine.pushEvent(InputEvent::of(InputEvent::Kind::Pause));
    engine.pushEvent(InputEvent::of(InputEvent::Kind::Pause));
    engine.pushEvent(InputEvent::of(InputEvent::Kind::Resume));
    engine.pushEvent(InputEvent::of(InputEvent::Kind::Quit));
    run(1);
    engine.quit();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine.quitRequested());
}

// A key press is a state of one frame, so code that asks for it later than that frame misses it.
TEST_F(EngineTest, BackKeyIsSeenForOneFrame) {
    engine.pushEvent(InputEvent::keyDown({KeyPress::back}));
    run(1);
    EXPECT_TRUE(engine.backPressed());
    run(1);
    EXPECT_FALSE(engine.backPressed());
}

class SceneLoadingTest : public ::testing::Test {
protected:
    const TempFolder temporary{"scenes"};
    const std::filesystem::path assets = temporary.path;
    void SetUp() override {
        std::filesystem::create_directories(assets / "Scenes");
        nlohmann::json rows = nlohmann::json::array();
        // A hundred rows with one cell each make 200 objects, enough to spread the loading over
        // several frames. Each row stands at the height of its number, so a mix-up would show.
        for (int i = 0; i < 100; ++i)
            rows.push_back({{"name", "Row" + std::to_string(i)},
                            {"position", {0, i, 0}},
                            {"children", {{{"name", "Cell"}, {"components", {{"collider", {{"size", {1, 1, 1}}}}}}}}}});
        std::ofstream(assets / "Scenes" / "Big.json") << nlohmann::json{{"objects", rows}}.dump();
    }
};

TEST_F(SceneLoadingTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    Engine engine{nullptr, EngineOptions{assets.string(), {}}};
    // Placed under the persistent root, outside the scene, with a running tween, to show that both
    // survive the change of scene.
    SceneObject* keeper = engine.persistentRoot().createChild("Keeper");
    engine.tweens().move(*keeper, {10, 0, 0}, {.duration = 1.0f});
    SceneLoader::Pending* load = engine.loadSceneAsync("Big");
    // Must be set before the first frame; left alone, the scene would take over as soon as it is
    // ready.
    load->allowActivation = false;
    float last = load->progress();
    EXPECT_LT(last, 1.0f);
    // Four frames are enough for the 200 objects, 64 + 64 + 64 + 8, so the rest show the load
    // waiting. Progress may stand still but must not go back.
    for (int i = 0; i < 10; ++i) {
        engine.runFrame(frame);
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);  // 200 objects at 64 a frame, waiting for its activation
    // The new scene is complete but not active, so lookups still go to the old one.
    EXPECT_EQ(engine.scene().name(), "Empty");
    load->allowActivation = true;
    engine.runFrame(frame);
    EXPECT_EQ(engine.scene().name(), "Big");
    EXPECT_NE(engine.scene().find("Row99/Cell"), nullptr);
    EXPECT_FLOAT_EQ(engine.scene().find("Row42")->position().y, 42.0f);
    EXPECT_EQ(engine.persistentRoot().find("Keeper"), keeper);
    // Eleven frames of a one-second tween have passed, so the keeper has moved and is still
    // moving.
    EXPECT_GT(keeper->position().x, 0.0f);
    EXPECT_TRUE(engine.tweens().anyRunning(*keeper));
}

// Both a missing file and an unknown component throw, and the scene in use stays in place because
// the new one is not activated.
TEST_F(SceneLoadingTest, BrokenSceneFileIsAClearError) {
    std::ofstream(assets / "Scenes" / "Bad.json") << R"({"objects": [{"name": "x", "components": {"nope": {}}}]})";
    Engine engine{nullptr, EngineOptions{assets.string(), {}}};
    EXPECT_THROW(engine.loadScene("Missing"), std::runtime_error);
    // Caught by hand instead of with EXPECT_THROW, because the message has to be read: it must
    // name the component that was refused.
    try {
        engine.loadScene("Bad");
        FAIL() << "an unknown component must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
    EXPECT_EQ(engine.scene().name(), "Empty");
}

namespace {

class IdleTest : public ::testing::Test {
protected:
    // The engine takes ownership, and this plain pointer is kept to read the counters. It has to
    // be declared before the engine, which is built from it, and is good while the engine lives.
    FakeBackend* backend = new FakeBackend;
    Engine engine{std::unique_ptr<Backend>(backend), EngineOptions{}};
    std::shared_ptr<Material> material = std::make_shared<Material>();
    SceneObject& card = *engine.scene().root().createChild("card");
    Finger finger{engine, {.framesPerEvent = 0}};

    // Gives the card something to draw, so that moving or recolouring it changes the picture.
    IdleTest() { card.addComponent<Sprite>(material, Vec2{1.0f, 1.0f}); }
    void run(int frames) {
        // Passing false runs the frame without drawing, which leaves drawing to the tests that
        // count it.
        for (int i = 0; i < frames; ++i) engine.runFrame(frame, false);
    }
};

}  // namespace

// Infinity means that nothing will fall due by itself, so the loop may sleep until an event
// arrives.
TEST_F(IdleTest, NothingPendingMeansNothingIsDue) {
    run(1);
    EXPECT_EQ(engine.idleTime(), std::numeric_limits<double>::infinity());
}

TEST_F(IdleTest, ATweenAFingerOrAWaitingEventKeepsTheLoopAwake) {
    engine.tweens().move(card, {1.0f, 0.0f, 0.0f}, {.duration = 0.5f});
    EXPECT_EQ(engine.idleTime(), 0.0);
    // Forty frames outlast the 0.5 s tween, after which nothing asks for the next frame.
    run(40);
    EXPECT_GT(engine.idleTime(), 0.0);

    finger.press({5.0f, 5.0f});
    // The press is still waiting in the queue here. After the next frame it has been handled, but
    // a finger that stays down keeps the loop awake as well.
    EXPECT_EQ(engine.idleTime(), 0.0);
    run(1);
    EXPECT_EQ(engine.idleTime(), 0.0);
    finger.release({5.0f, 5.0f});
    run(1);
    EXPECT_GT(engine.idleTime(), 0.0);
}

// The idle time is the shortest of all waits: first the real-time step at 0.75 s, then the wake
// source at 0.25 s, and after its removal the steps again.
TEST_F(IdleTest, TimedStepsAndWakeSourcesSetHowLongTheLoopMaySleep) {
    engine.timers().after(2.0, [] {});
    engine.timers().after(
        0.75, [] {}, TimeKind::Real);
    EXPECT_NEAR(engine.idleTime(), 0.75, 1e-9);
    const int source = engine.addWakeSource([] { return 0.25; });
    EXPECT_NEAR(engine.idleTime(), 0.25, 1e-9);
    engine.removeWakeSource(source);
    run(60);  // the real-time step has run; the game-time one has 1 s to go
    EXPECT_NEAR(engine.idleTime(), 1.0, 1e-6);
    engine.clock().setTimeScale(0.5f);
    // At half speed the remaining second of game time takes two real seconds; at speed 0 it would
    // never come, so it no longer limits the sleep.
    EXPECT_NEAR(engine.idleTime(), 2.0, 1e-6);
    engine.clock().setTimeScale(0.0f);
    EXPECT_EQ(engine.idleTime(), std::numeric_limits<double>::infinity());
}

namespace {

// A download that ends only when the test lets it, however many frames poll it.
class HeldWebClient : public WebClient {
public:
    // Keeps a single callback, so it serves one download at a time. The callback is stored and not
    // called here, which leaves the download open.
    int get(const WebRequest&, Done done) override {
        done_ = std::move(done);
        return 1;
    }
    void cancel(int) override { done_ = nullptr; }
    void poll() override {
        ++polls;
        // The callback is taken out before it is called, so the client already counts as idle
        // during the call and a new request made there would not be wiped out.
        if (release && done_) std::exchange(done_, nullptr)(WebResponse{true, 200, "{}", {}});
    }
    std::size_t inFlight() const override { return done_ ? 1 : 0; }
    int polls = 0;
    bool release = false;

private:
    Done done_;
};

}  // namespace

TEST_F(IdleTest, ADownloadInFlightKeepsTheLoopAwakeUntilItEnds) {
    auto owned = std::make_unique<HeldWebClient>();
    // The engine is about to own the client, so a reference is kept for reading polls and setting
    // release.
    HeldWebClient& web = *owned;
    SystemServices services;
    services.web = std::move(owned);
    engine.setSystemServices(std::move(services));
    bool done = false;
    engine.web().get(WebRequest{"http://127.0.0.1/version.json"}, [&](const WebResponse&) { done = true; });
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(engine.idleTime(), 0.0) << "frame " << frame;
        run(1);
    }
    // One poll for each frame, with the loop awake throughout: the download advances by polling,
    // so sleeping would hold it up.
    EXPECT_EQ(web.polls, 30);
    web.release = true;
    run(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.idleTime(), std::numeric_limits<double>::infinity());
}

// A slept frame moves time on and calls the frame callbacks, but leaves events in the queue and
// does not touch the backend.
TEST_F(IdleTest, SleptFramesRunTheGameButTakeNoEventsAndDrawNothing) {
    int frames = 0;
    bool sawKey = false;
    engine.addFrameCallback([&] {
        ++frames;
        sawKey = sawKey || engine.backPressed();
    });
    engine.pushEvent(InputEvent::keyDown({KeyPress::back}));
    for (int i = 0; i < 5; ++i) engine.runSleptFrame(frame);
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(sawKey);
    EXPECT_EQ(backend->polls, 0);
    EXPECT_EQ(backend->renders, 0);
    EXPECT_NEAR(engine.clock().realTime(), 5 * frame, 1e-9);
    // The key was not lost: the first ordinary frame takes it from the queue.
    run(1);
    EXPECT_TRUE(sawKey);
}

// Four things cause a draw: the first picture, a moved object, a changed material and lost window
// content. A repeated call after any of the first three must draw nothing.
TEST_F(IdleTest, AnUnchangedFrameIsNotDrawnAgain) {
    run(1);
    EXPECT_TRUE(engine.drawIfChanged());
    EXPECT_FALSE(engine.drawIfChanged());
    card.setPosition({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(engine.drawIfChanged());
    EXPECT_FALSE(engine.drawIfChanged());
    material->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(engine.drawIfChanged());
    backend->lost = true;  // the window was uncovered
    EXPECT_TRUE(engine.drawIfChanged());
    EXPECT_EQ(backend->renders, 4);
}

// A new texture may be given the memory of the one just freed, so comparing addresses could miss
// the change. The serial number differs even then.
TEST_F(IdleTest, APictureSwappedForAnotherCountsAsAChangeEvenAtTheSameAddress) {
    auto first = std::make_unique<Texture>("a", 8, 8);
    material->setTexture(first.get());
    EXPECT_TRUE(engine.drawIfChanged());
    const std::uint64_t oldSerial = first->serial();
    // The material still points at the freed texture until the new one is set, so nothing may be
    // drawn in between.
    first.reset();
    auto second = std::make_unique<Texture>("b", 8, 8);
    EXPECT_NE(second->serial(), oldSerial);
    material->setTexture(second.get());
    EXPECT_TRUE(engine.drawIfChanged());
}

TEST_F(IdleTest, AWorldTextIsDrawnUprightOnItsObjectAtTheScreensPixelSize) {
    SceneObject& label = *engine.scene().root().createChild("label");
    label.setPosition({1.0f, 2.0f, -3.0f});
    label.setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    auto* text = label.addComponent<WorldText>();
    text->setText("7000");
    text->setHeight(0.5f);
    text->setColor({1.0f, 1.0f, 1.0f, 0.25f});
    engine.runFrame(frame);

    // 720 pixels show 10 units: a line of 0.5 units is 36 pixels, and (1, 2) lies 72 right of and 144 above
    // the centre; the turn of the object does not tilt the text.
    ASSERT_EQ(backend->texts.size(), 1u);
    EXPECT_EQ(backend->texts[0].utf8, "7000");
    EXPECT_EQ(backend->texts[0].pixelSize, 36);
    EXPECT_EQ(backend->texts[0].fontFile, engine.fonts().bold);
    // The card and the text. They are drawn from back to front, so the text, nearer the camera at
    // z = -3, comes last.
    ASSERT_EQ(backend->last.quads.size(), 2u);
    const DrawQuad quad = backend->last.quads.back();
    EXPECT_EQ(backend->last.quads.front().texture, nullptr) << "the card's solid quad lies behind";
    // The centre is at x = 640 + 72 = 712 and y = 360 - 144 = 216. Four characters make a picture
    // 72 by 36, which puts the corners at (676, 198) and (748, 234).
    EXPECT_EQ(quad.corners[0], (DrawVertex{676.0f, 198.0f, 0.0f, 0.0f}));
    EXPECT_EQ(quad.corners[2], (DrawVertex{748.0f, 234.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(quad.color.a, 0.25f);

    // The picture is made again only when the text changes.
    engine.runFrame(frame);
    EXPECT_EQ(text->renderCount(), 1);
    text->setText("70");
    engine.runFrame(frame);
    EXPECT_EQ(text->renderCount(), 2);
    // Two characters instead of four halve the width from 72 to 36 pixels.
    EXPECT_EQ(backend->last.quads.back().corners[2].x - backend->last.quads.back().corners[0].x, 36.0f);

    // In front of the table when nearer the camera, behind it when further away; nothing when switched off.
    label.setPosition({1.0f, 2.0f, 3.0f});
    engine.runFrame(frame);
    // At z = 3 the text is behind the card, so its quad is now the first; the card's own quad has
    // no texture.
    ASSERT_NE(backend->last.quads.front().texture, nullptr);
    EXPECT_EQ(backend->last.quads.front().texture->height(), 36);
    text->setEnabled(false);
    engine.runFrame(frame);
    EXPECT_EQ(backend->last.quads.size(), 1u);
    text->setEnabled(true);
    text->setText("");
    engine.runFrame(frame);
    // An empty text draws nothing, just like a disabled one, so the card's quad is the one that
    // remains.
    EXPECT_EQ(backend->last.quads.size(), 1u);
}
