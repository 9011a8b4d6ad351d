// The start-up scenes on a headless engine: the splash's six-second fill and its app-open path, the loading
// scene's bar following the background load and letting the game scene in, and the device's country.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/MaxMediationController.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "platform/AnalyticsLog.h"
#include "engine/LocaleCountry.h"
#include "platform/TestAdNetwork.h"
#include "startup/LoadingManager.h"
#include "app/StartupComponents.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Steps a headless engine frame by frame through the start-up scenes and judges them by the
// scene's name, the bar's fill and the analytics log. SetUp builds the engine first, then the
// parts that refer to it, and registers the start-up components before a test loads a scene.
// Splash tests count simulated seconds, while the loading test records the bar in each frame of
// the load. The locale tests stand apart from the fixture and drive LoadingManager through
// environment variables.
class StartupTest : public ::testing::Test {
protected:
    const TempFolder temporary{"startup"};
    const fs::path dir = temporary.path;

    void SetUp() override {
        // The data folder is this test's own, so a preference set in one test is not there in the
        // next.
        engine.emplace(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, dir.string()});
        interface = std::make_unique<engine::ui::UiRoot>(*engine);
        analytics = std::make_unique<platform::AnalyticsLog>((dir / "analytics.jsonl").string(), [] { return 0.0; });
        platform::TestAdNetworkSettings settings;
        settings.latency = 0.2;
        network = std::make_unique<platform::TestAdNetwork>(*engine, settings);
        app::registerStartupComponents(*engine, *network, *analytics);
    }
    // The network and the interface were built on the engine, so they go first. The analytics log
    // outlives the engine, whose registered components were handed a reference to it.
    void TearDown() override {
        network.reset();
        interface.reset();
        engine.reset();
    }
    void run(double seconds) {
        // Adding a half rounds to the nearest frame, so a product just under a whole number loses
        // none: 3.1 s gives 186 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine->runFrame(1.0 / 60.0, false);
    }
    float barFill() {
        engine::SceneObject* fill = engine->scene().find("Canvas/LoadingBar/Fill");
        // -1 stands for a scene without the bar and cannot be taken for an empty bar at 0.
        return fill ? fill->getComponent<engine::ui::Image>()->fillAmount() : -1.0f;
    }
    int appOpenRequests() {
        std::ifstream in(dir / "analytics.jsonl");
        int n = 0;
        // The quotes are part of the search, so a longer event name containing this one is not
        // counted. A log that does not exist yet gives 0.
        for (std::string line; std::getline(in, line);)
            n += line.find("\"ad_app_open_call_show\"") != std::string::npos;
        return n;
    }

    std::optional<engine::Engine> engine;
    std::unique_ptr<engine::ui::UiRoot> interface;
    std::unique_ptr<platform::AnalyticsLog> analytics;
    std::unique_ptr<platform::TestAdNetwork> network;
};

TEST_F(StartupTest, TheSplashFillsForSixSecondsThenOpensTheGameWithoutAnAdRequest) {
    engine->loadScene("Splash");
    run(3.0);
    // Three of six seconds is half; the tolerance of 0.02 allows about seven frames either way.
    EXPECT_NEAR(barFill(), 0.5f, 0.02f);
    EXPECT_EQ(engine->scene().name(), "Splash");
    run(3.1);
    EXPECT_EQ(engine->scene().name(), "Game");
    EXPECT_EQ(appOpenRequests(), 0);
    EXPECT_NE(MaxMediationController::instance(), nullptr);  // the splash's controller stays for the game
}

TEST_F(StartupTest, WithTheAppOpenSwitchAndNoAdReadyTheGameOpensRightAfterTheFill) {
    engine->preferences().setInt("is_show_app_open", 1);
    engine->loadScene("Splash");
    // 354 frames, six short of the full bar. The 12 that follow end six past it, so a wait for an
    // ad would show as a late scene change.
    run(5.9);
    EXPECT_EQ(engine->scene().name(), "Splash");
    run(0.2);
    EXPECT_EQ(engine->scene().name(), "Game");
    EXPECT_EQ(appOpenRequests(), 1);
}

TEST_F(StartupTest, TheLoadingBarFollowsTheLoadAndShowsFullInTheFrameTheSceneGoesIn) {
    engine->loadScene("Loading");
    // Seen after the loading routine's step in each frame, as the player sees the bar.
    std::vector<std::pair<float, bool>> frames;
    // The callback holds `frames` by reference, so no frame may run after this test's body
    // returns.
    engine->addFrameCallback([&] {
        const auto* pending = engine->pendingSceneLoad();
        if (engine->scene().name() == "Loading" && pending) frames.emplace_back(barFill(), pending->allowActivation);
    });
    // The limit of 120 frames turns a load that never finishes into a failed name check instead of
    // an endless loop.
    for (int frame = 0; frame < 120 && engine->scene().name() == "Loading"; ++frame)
        engine->runFrame(1.0 / 60.0, false);
    EXPECT_EQ(engine->scene().name(), "game");
    // Two entries make `back()` valid and prove that at least one frame showed the bar before it
    // was full.
    ASSERT_GE(frames.size(), 2u);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        EXPECT_LT(frames[i].first, 0.9f) << "frame " << i;
        EXPECT_LE(frames[i].first, frames[i + 1].first);
        EXPECT_FALSE(frames[i].second);
    }
    // The frame that reached 0.9 shows a full bar and lets the scene in.
    EXPECT_FLOAT_EQ(frames.back().first, 1.0f);
    EXPECT_TRUE(frames.back().second);
}

TEST(LocaleCountry, TheCountryOfALocaleName) {
    // The country is the two letters after the underscore, in upper case, with the encoding or
    // modifier cut off. Names without an underscore, or with digits there, give none.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"de_DE.UTF-8", "DE"}, {"fr_ch@euro", "CH"},      {"en_GB", "GB"},       {"C", std::nullopt},
        {"de", std::nullopt},  {"C.UTF-8", std::nullopt}, {"sr_RS@latin", "RS"}, {"x_123", std::nullopt}};
    for (const auto& [locale, country] : cases) EXPECT_EQ(engine::countryOfLocale(locale), country) << locale;
}

TEST(LocaleCountry, TheEuropeanUnionTestMatchesCodesExactly) {
    EXPECT_TRUE(LoadingManager::isEUCountry("DE"));
    EXPECT_TRUE(LoadingManager::isEUCountry("HR"));
    // "EN" is what GetCurrentLocaleID falls back to below, so an unknown country counts as outside
    // the Union.
    for (const char* code : {"de", "CH", "EN", ""}) EXPECT_FALSE(LoadingManager::isEUCountry(code)) << code;

    // Copies the value, since a later setenv may invalidate getenv's pointer, and keeps an unset
    // variable distinct from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto all = saved("LC_ALL"), messages = saved("LC_MESSAGES"), lang = saved("LANG");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(LoadingManager::GetCurrentLocaleID(), "DE");
    EXPECT_TRUE(LoadingManager::IsEU());
    ::setenv("LC_ALL", "de_CH.UTF-8", 1);
    // LC_ALL wins over LANG, which still says de_DE. The language is German in both, so only the
    // country decides.
    EXPECT_EQ(LoadingManager::GetCurrentLocaleID(), "CH");
    EXPECT_FALSE(LoadingManager::IsEU());
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
    EXPECT_EQ(LoadingManager::GetCurrentLocaleID(), "EN");
    EXPECT_FALSE(LoadingManager::IsEU());
    // The environment belongs to the whole process, so later tests would otherwise see these
    // changes. A variable that was unset is removed again, not set to empty.
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    restore("LC_ALL", all);
    restore("LC_MESSAGES", messages);
    restore("LANG", lang);
}

}  // namespace
