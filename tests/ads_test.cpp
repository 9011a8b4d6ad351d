// The advertising controller on the built-in test network, driven frame by frame on the game clock: loading with
// its back-off, the gap between interstitials, rewarded and app-open requests, the banner loop and its height,
// and the analytics events each step reports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/MaxMediationController.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/ui/UiRoot.h"
#include "platform/AnalyticsLog.h"
#include "platform/TestAdNetwork.h"

namespace {

namespace fs = std::filesystem;
using engine::AdFormat;

struct Event {
    double gameTime;
    double realTime;
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;

    const engine::AnalyticsParameter* parameter(const std::string& key) const {
        for (const auto& p : parameters)
            if (p.name == key) return &p;
        return nullptr;
    }
    int integer(const std::string& key) const { return std::get<int>(parameter(key)->value); }
    std::string text(const std::string& key) const { return std::get<std::string>(parameter(key)->value); }
};

class RecordingAnalytics : public engine::Analytics {
public:
    explicit RecordingAnalytics(engine::Engine& engine) : engine_(engine) {}
    void logEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        events.push_back({engine_.clock().gameTime(), engine_.clock().realTime(), name, parameters});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }
    std::vector<Event> named(const std::string& name) const {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    std::vector<Event> events;

private:
    engine::Engine& engine_;
};

platform::TestAdNetworkSettings quickNetwork() {
    platform::TestAdNetworkSettings s;
    s.initLatency = 0.1;
    s.latency = 0.2;
    return s;
}

class AdsTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        fs::remove_all(dir);
        engine::EngineOptions options;
        options.assetDir = SOLITAIRE_ASSET_DIR;
        options.dataDir = dir.string();
        engine.emplace(nullptr, options);
        interface = std::make_unique<engine::ui::UiRoot>(*engine);
        analytics = std::make_unique<RecordingAnalytics>(*engine);
    }
    void TearDown() override {
        // The network's ad views live under the persistent root too, so the network goes first.
        network.reset();
        destroyControllers();
        interface.reset();
        engine.reset();
        fs::remove_all(dir);
    }

    MaxMediationController& start(platform::TestAdNetworkSettings settings = quickNetwork()) {
        network = std::make_unique<platform::TestAdNetwork>(*engine, settings);
        MaxMediationController& ads = *addController("AdsController");
        run(0.5);
        return ads;
    }
    MaxMediationController* addController(const std::string& name) {
        engine::SceneObject* object = engine->scene().root().createChild(name);
        auto* ads = object->addComponent<MaxMediationController>(*engine, *network, *analytics);
        ads->InterstitialAdUnitId = "inter-unit";
        ads->RewardedAdUnitId = "rewarded-unit";
        ads->BannerAdUnitId = "banner-unit";
        ads->AppOpenAdUnitId = "app-open-unit";
        ads->MRecAdUnitId = "mrec-unit";
        return ads;
    }
    void destroyControllers() {
        if (!engine) return;
        while (engine->persistentRoot().childCount()) engine->persistentRoot().child(0)->detach();
    }
    void run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) engine->runFrame(1.0 / 60.0, false);
    }
    void clearEvents() { analytics->events.clear(); }

    std::optional<engine::Engine> engine;
    std::unique_ptr<engine::ui::UiRoot> interface;
    std::unique_ptr<RecordingAnalytics> analytics;
    std::unique_ptr<platform::TestAdNetwork> network;
};

TEST_F(AdsTest, ASecondControllerGoesAwayAtCreationAndTheFirstKeepsItsState) {
    MaxMediationController& first = start();
    first.interstitialRetryAttempt = 3;
    engine->setScene(std::make_unique<engine::Scene>("Next"));
    MaxMediationController* second = addController("AdsController");
    EXPECT_TRUE(second->destroyedAtCreation());
    EXPECT_EQ(MaxMediationController::instance(), &first);
    run(0.1);
    EXPECT_EQ(engine->scene().find("AdsController"), nullptr);
    EXPECT_EQ(first.interstitialRetryAttempt, 3);
    EXPECT_EQ(first.owner()->parent(), &engine->persistentRoot());
}

TEST_F(AdsTest, FailedLoadsBackOffDoublingUpTo64SecondsAndASuccessResetsTheSequence) {
    auto settings = quickNetwork();
    settings.fillRate = 0.0;
    settings.latency = 0.0;
    start(settings);
    run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    const auto failures = analytics->named("ad_inter_load_fail");
    ASSERT_EQ(failures.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(failures[i + 1].gameTime - failures[i].gameTime, expected[i], 0.05) << "after failure " << i + 1;
        EXPECT_EQ(failures[i].integer("interstitialRetryAttempt"), static_cast<int>(i));
        EXPECT_EQ(failures[i].text("errorInfo"), "No fill");
    }
    network->setFillRate(1.0);
    run(65);
    EXPECT_EQ(MaxMediationController::instance()->interstitialRetryAttempt, 0);
    EXPECT_TRUE(MaxMediationController::instance()->isIntertialReady());
}

TEST_F(AdsTest, AnInterstitialShowsOnlyWhenLoadedAndOutsideTheGap) {
    MaxMediationController& ads = start();
    ASSERT_TRUE(ads.isIntertialReady());
    clearEvents();
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"ad_inter_call_show", "ad_inter_available",
                                                            "ad_inter_diplayed", "ad_impression"}));
    EXPECT_EQ(engine->preferences().getInt("ad_inter_diplayed_count"), 1);
    EXPECT_EQ(engine->preferences().getInt("isFirstShow"), 1);

    // The close button waits for its countdown; game time stands still under the ad.
    const double gameTime = engine->clock().gameTime();
    EXPECT_FALSE(network->closeFullScreen());
    run(3.1);
    EXPECT_DOUBLE_EQ(engine->clock().gameTime(), gameTime);
    EXPECT_TRUE(network->closeFullScreen());
    EXPECT_FALSE(network->fullScreenShowing());
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);

    // 5 s after it was shown, and again within 10 s of its closing: refused without a word.
    run(1.9);
    clearEvents();
    std::optional<bool> closed;
    ads.ShowInterstitial({}, [&closed](bool shown) { closed = shown; });
    EXPECT_EQ(closed, false);
    EXPECT_FALSE(network->fullScreenShowing());
    EXPECT_TRUE(analytics->events.empty());
    run(8.0);
    ads.ShowInterstitial();
    EXPECT_FALSE(network->fullScreenShowing());
    run(0.3);
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
}

TEST_F(AdsTest, WithNoGapEachRequestStillNeedsALoadedInterstitial) {
    MaxMediationController& ads = start();
    engine->preferences().setInt("inter_ad_capping_time", 0);
    ads.ShowInterstitial();
    run(3.1);
    ASSERT_TRUE(network->closeFullScreen());
    run(1.0 / 60.0);
    clearEvents();
    ads.ShowInterstitial();  // the next one is still loading
    EXPECT_FALSE(network->fullScreenShowing());
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"ad_inter_call_show", "ad_google_inter_call_show"}));
    run(0.3);
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
}

TEST_F(AdsTest, ClickingAnInterstitialCountsAndResetsItsCounter) {
    MaxMediationController& ads = start();
    ads.ShowInterstitial();
    ads.interstitialRetryAttempt = 2;
    clearEvents();
    ASSERT_TRUE(network->clickFullScreen());
    ASSERT_EQ(analytics->names(), std::vector<std::string>{"ad_inter_clicked"});
    EXPECT_EQ(analytics->events[0].integer("interstitialRetryAttempt"), 2);
    EXPECT_EQ(analytics->events[0].text("adUnitId"), "inter-unit");
    EXPECT_EQ(ads.interstitialRetryAttempt, 0);
    EXPECT_EQ(engine->preferences().getInt("ad_inter_clicked_count"), 1);
}

TEST_F(AdsTest, RewardedRequests) {
    auto settings = quickNetwork();
    settings.fillRate = 0.0;
    MaxMediationController& ads = start(settings);
    int calls = 0;
    clearEvents();
    ads.ShowRewardedAd([&calls](bool) { ++calls; });
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"ad_rewarded_call_show", "ad_google_rewarded_call_show"}));
    run(1);
    EXPECT_EQ(calls, 0);

    ads.candisplayAds = false;
    std::optional<bool> granted;
    ads.ShowRewardedAd([&granted](bool g) { granted = g; });
    EXPECT_EQ(granted, true);

    ads.candisplayAds = true;
    granted.reset();
    network->setFillRate(1.0);
    run(4);  // the back-off retry loads one
    ASSERT_TRUE(ads.IsLoadRewardedAd());
    ads.ShowRewardedAd([&granted](bool g) { granted = g; });
    run(4);
    EXPECT_FALSE(granted.has_value());
    run(1.1);
    EXPECT_EQ(granted, true);
    EXPECT_EQ(analytics->named("ad_rewarded_ad_completed").size(), 1u);
    EXPECT_TRUE(network->closeFullScreen());
}

TEST_F(AdsTest, AppOpenRequests) {
    MaxMediationController& ads = start();
    const int loads = network->loadRequests();
    std::optional<bool> answer;
    ads.ShowOpenAdIfReady([&answer](bool shown) { answer = shown; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(network->loadRequests(), loads + 1);

    ads.InitializeAppOpenAds();
    run(0.5);
    EXPECT_TRUE(ads.isLoadedOpenAds);
    answer.reset();
    ads.ShowOpenAdIfReady([&answer](bool shown) { answer = shown; });
    EXPECT_TRUE(network->fullScreenShowing());
    EXPECT_FALSE(answer.has_value());
    run(3.1);
    ASSERT_TRUE(network->closeFullScreen());
    EXPECT_EQ(answer, true);

    ads.SetDisplayAdsVersion(false);
    answer.reset();
    ads.ShowOpenAdIfReady([&answer](bool shown) { answer = shown; });
    EXPECT_EQ(answer, false);
}

TEST_F(AdsTest, TheBannerLoopStandsStillWhileGameTimeIsFrozen) {
    MaxMediationController& ads = start();
    run(10);
    EXPECT_TRUE(network->viewShowing(AdFormat::Banner));
    EXPECT_EQ(network->viewExtraParameter(AdFormat::Banner, "adaptive_banner"), "false");
    ads.HideBanner();
    engine->clock().setTimeScale(0.0f);  // a dialog is open
    run(60);
    EXPECT_FALSE(network->viewShowing(AdFormat::Banner));
    engine->clock().setTimeScale(1.0f);
    run(10);
    EXPECT_TRUE(network->viewShowing(AdFormat::Banner));
}

TEST_F(AdsTest, AdsSwitchedOffShowNoInterstitialButTheBannerComesBack) {
    MaxMediationController& ads = start();
    run(10);
    ads.SetDisplayAdsVersion(false);
    EXPECT_FALSE(network->viewShowing(AdFormat::Banner));
    ads.ShowInterstitial();
    EXPECT_FALSE(network->fullScreenShowing());
    run(10);
    EXPECT_TRUE(network->viewShowing(AdFormat::Banner));
}

TEST_F(AdsTest, EveryEventStartsWithTheLevelAndImpressionsCarryTheirFixedValues) {
    engine->preferences().setInt("CurrentLevel", 7);
    MaxMediationController& ads = start();
    clearEvents();
    ads.ShowInterstitial();
    ASSERT_EQ(analytics->events.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(analytics->events[i].parameters.front().name, "level");
        EXPECT_EQ(analytics->events[i].integer("level"), 7);
    }
    const Event& impression = analytics->events[3];
    std::vector<std::string> names;
    for (const auto& p : impression.parameters) names.push_back(p.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(impression.text("ad_platform"), "AppLovin");
    EXPECT_EQ(impression.text("ad_source"), platform::TestAdNetwork::networkName);
    EXPECT_EQ(impression.text("ad_unit_name"), "inter-unit");
    EXPECT_EQ(impression.text("ad_format"), "INTER");
    EXPECT_GT(std::get<double>(impression.parameter("value")->value), 0.0);
    EXPECT_EQ(impression.text("currency"), "USD");
}

TEST(BannerHeight, FollowsDensityAndTheTabletTest) {
    EXPECT_EQ(MaxMediationController::bannerHeightInPixel(480.0f, false), 183);
    EXPECT_EQ(MaxMediationController::bannerHeightInPixel(240.0f, true), 181);
    EXPECT_FALSE(platform::TestAdNetwork::isTablet(1080, 1920, 480.0f));
    EXPECT_TRUE(platform::TestAdNetwork::isTablet(1536, 2048, 240.0f));
    engine::DeviceInfo phone;
    phone.screenWidth = 1080;
    phone.screenHeight = 1920;
    phone.dpi = 480.0f;
    EXPECT_EQ(MaxMediationController::GetBannerHeightInPixel(phone), 183);
}

TEST(TestAdSettings, ReadFromJsonAndChecked) {
    const auto s = platform::TestAdNetworkSettings::fromJson(R"({"latency": 2.5, "fillRate": 0.5, "sequence": "xxo"})",
                                                             {});
    EXPECT_DOUBLE_EQ(s.latency, 2.5);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.sequence, "xxo");
    for (const char* bad : {R"({"fillRate": 2})", R"({"latency": -1})", R"({"sequence": "oxy"})", R"({"colour": 1})",
                            R"([1])", "not json"})
        EXPECT_THROW(platform::TestAdNetworkSettings::fromJson(bad, {}), std::runtime_error) << bad;
}

TEST(AnalyticsLog, WritesOneTypedJsonLinePerEvent) {
    const fs::path file = fs::temp_directory_path() / "analytics-log-test.jsonl";
    fs::remove(file);
    {
        platform::AnalyticsLog log(file.string(), [] { return 12.5; });
        log.logEvent("ad_inter_load_fail", {{"level", 1}, {"errorInfo", std::string("No fill")}});
        log.logEvent("ad_impression", {{"value", 0.25}});
    }
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first,
              R"({"time":12.5,"name":"ad_inter_load_fail","parameters":[{"name":"level","type":"int","value":1},)"
              R"({"name":"errorInfo","type":"string","value":"No fill"}]})");
    EXPECT_EQ(nlohmann::json::parse(second).at("parameters").at(0).at("type"), "double");
    fs::remove(file);
}

TEST(AnalyticsLog, AnUnwritableFileCostsOnlyTheEvents) {
    platform::AnalyticsLog log("/nonexistent-folder/analytics.jsonl", [] { return 0.0; });
    EXPECT_NO_THROW(log.logEvent("ad_inter_call_show", {{"level", 1}}));
    EXPECT_NO_THROW(log.logEvent("ad_inter_call_show", {{"level", 1}}));
}

}  // namespace
