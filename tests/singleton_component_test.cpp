// The single-instance component base: one instance per type, duplicates removed at creation, a temporary
// instance when none exists, and the log lines that tell of each.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Engine.h"
#include "startup/SingletonComponent.h"

namespace singleton_test {

// Counts its Init calls, so a test can tell an instance that was set up from a duplicate that was
// turned away before Init.
struct Probe : SingletonComponent<Probe> {
    void Init() override { ++inits; }
    int inits = 0;
};

// Fails while it is being made, as a component whose set-up throws would.
struct Broken : SingletonComponent<Broken> {
    Broken() { throw std::runtime_error("no room"); }
};

}  // namespace singleton_test

namespace {

using singleton_test::Probe;

class SingletonComponentTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with an engine and scene
    // of its own.
    engine::Engine engine{nullptr, engine::EngineOptions{}};
    engine::SceneObject& object(const std::string& name) { return *engine.scene().root().createChild(name); }
    // Runs one frame of a sixtieth of a second; the tests call it after a removal and before they
    // look at what is left.
    void frame() { engine.runFrame(1.0 / 60.0, false); }
};

TEST_F(SingletonComponentTest, SecondComponentIsRemovedAtCreationWithTheErrorAndTheFirstStaysTheInstance) {
    engine::SceneObject& first = object("first");
    engine::SceneObject& second = object("second");
    auto* one = first.addComponent<Probe>();
    // Capturing starts after the first component is made, so the exact comparison below covers the
    // second one's creation alone.
    engine::log::Capture captured;
    auto* two = second.addComponent<Probe>();
    const std::string logged = captured.text();
    EXPECT_EQ(logged, "Destory for SingletonComponent<singleton_test::Probe>\n");
    EXPECT_EQ(one->inits, 1);
    // The duplicate is still read here, before the frame; after it, only its owner is asked what
    // remains.
    EXPECT_EQ(two->inits, 0);
    EXPECT_TRUE(one->IsValid(engine));
    EXPECT_FALSE(two->IsValid(engine));
    frame();
    EXPECT_EQ(second.getComponent<Probe>(), nullptr);
    // Only the component goes: the object that carried it stays in the scene.
    EXPECT_EQ(engine.scene().find("second"), &second);
    EXPECT_EQ(Probe::Instance(engine), one);
}

TEST_F(SingletonComponentTest, InstanceWithNoneAliveMakesATemporaryObjectAndWarnsOnce) {
    engine::log::Capture captured;
    Probe* made = Probe::Instance(engine);
    // The second call must find the first one's instance; another temporary one would add a second
    // warning and fail the comparison below.
    EXPECT_EQ(Probe::Instance(engine), made);
    const std::string logged = captured.text();
    EXPECT_EQ(logged, "No instance of singleton_test::Probe, a temporary one is created.\n");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->owner(), engine.scene().find("Temp Instance of singleton_test::Probe"));
    EXPECT_EQ(made->inits, 1);
}

TEST_F(SingletonComponentTest, DestroyedInstanceIsForgottenAndTheNextOneMadeIsTheInstance) {
    engine::SceneObject& first = object("first");
    first.addComponent<Probe>();
    first.destroy();
    frame();
    // Made while no instance lives, so it is the instance, and asking makes no temporary one.
    engine::SceneObject& kept = *engine.persistentRoot().createChild("kept");
    auto* later = kept.addComponent<Probe>();
    engine::log::Capture captured;
    EXPECT_EQ(Probe::Instance(engine), later);
    EXPECT_EQ(captured.text(), "");
    kept.destroy();
    frame();
    // Drops the earlier text, so the search below can match only what this last call logs.
    captured.clear();
    Probe* temporary = Probe::Instance(engine);
    EXPECT_NE(captured.text().find("a temporary one is created"), std::string::npos);
    EXPECT_NE(temporary, nullptr);
}

TEST_F(SingletonComponentTest, FailedTemporaryInstanceIsLoggedAndAnswersNone) {
    engine::log::Capture captured;
    // The constructor's exception must not leave Instance: the caller gets null, and the log holds
    // the warning first, then the failure.
    EXPECT_EQ(singleton_test::Broken::Instance(engine), nullptr);
    const std::string logged = captured.text();
    EXPECT_EQ(logged,
              "No instance of singleton_test::Broken, a temporary one is created.\n"
              "Problem during the creation of singleton_test::Broken\n");
}

}  // namespace
