// The advertising controller on the built-in test network, driven frame by frame on the game clock: loading with
// its back-off, the gap between interstitials, rewarded and app-open requests, the banner loop and its height,
// and the analytics events each step reports; and what the test network shows: the banner strip's size and the
// pictures its ads draw, readied before an ad needs them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ads/MaxMediationController.h"
#include "engine/Backend.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "platform/AnalyticsLog.h"
#include "platform/TestAdArtworkPicker.h"
#include "platform/TestAdNetwork.h"
#include "fake_backend.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::AdFormat;

// One logged event, stamped with both clocks. Back-off delays are measured on gameTime, which
// stands still under a full-screen ad.
struct Event {
    double gameTime;
    double realTime;
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;

    // Points into this event's own list, so the result lasts as long as the event; null when the
    // key is absent.
    const engine::AnalyticsParameter* parameter(const std::string& key) const {
        for (const auto& p : parameters)
            if (p.name == key) return &p;
        return nullptr;
    }
    // Expects the key to be present. std::get throws when the value is held as another type, so
    // reading a parameter this way checks its type as well.
    int integer(const std::string& key) const { return std::get<int>(parameter(key)->value); }
    std::string text(const std::string& key) const { return std::get<std::string>(parameter(key)->value); }
};

// Keeps what the controller logs, in order, so that tests can compare names, parameter types or
// single values.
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
    // Each event as name(parameter:type,...), the way the analytics service receives it.
    std::vector<std::string> signatures() const {
        // Indexed by the variant's index(), so the order has to match the alternatives of the
        // parameter's value: int, string, double. A new alternative needs its name here too.
        static const char* types[] = {"int", "string", "double"};
        std::vector<std::string> out;
        for (const auto& e : events) {
            std::string line = e.name + "(";
            for (std::size_t i = 0; i < e.parameters.size(); ++i)
                line += (i ? "," : "") + e.parameters[i].name + ":" + types[e.parameters[i].value.index()];
            out.push_back(line + ")");
        }
        return out;
    }
    // Returns copies, so the result stays valid after clearEvents or further logging.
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

// Start-up and a load take 0.1 + 0.2 = 0.3 s together, which fits into the half second that
// start() runs.
platform::TestAdNetworkSettings quickNetwork() {
    platform::TestAdNetworkSettings s;
    s.initLatency = 0.1;
    s.latency = 0.2;
    return s;
}

// Owns a whole engine on a fake screen, with the network and the controller on top. SetUp opens a
// 1280 x 720 desktop window; a test that needs another screen or a fresh state calls close() and
// open() again.
class AdsTest : public ::testing::Test {
public:
    // Declared before `dir`, which is initialised from it.
    const TempFolder temporary{"ads"};
    const fs::path dir = temporary.path;

    void SetUp() override { open(1280, 720, 96.0f); }
    void TearDown() override { close(); }
    void open(int width, int height, float dpi) {
        engine::EngineOptions options;
        options.assetDir = SOLITAIRE_ASSET_DIR;
        options.dataDir = dir.string();
        // The engine takes ownership in the next line; the raw pointer is kept to read what was
        // loaded and readied, and is valid until close().
        backend = new FakeBackend(width, height, dpi);
        engine.emplace(std::unique_ptr<engine::Backend>(backend), options);
        interface = std::make_unique<engine::ui::UiRoot>(*engine);
        analytics = std::make_unique<RecordingAnalytics>(*engine);
    }
    void close() {
        // The network's ad views live under the persistent root too, so the network goes first.
        network.reset();
        destroyControllers();
        // The interface was built on the engine, so it has to go before the engine does.
        interface.reset();
        engine.reset();
    }
    // The path has to exist, since the result of find is dereferenced unchecked; the network
    // builds its views under "TestAds".
    engine::SceneObject& adView(const std::string& path) { return *engine->persistentRoot().find("TestAds/" + path); }

    // The network comes first because the controller is given a reference to it. After the half
    // second, the first interstitial and rewarded loads have been answered, filled or failed as
    // the settings say.
    MaxMediationController& start(platform::TestAdNetworkSettings settings = quickNetwork()) {
        network = std::make_unique<platform::TestAdNetwork>(*engine, settings);
        MaxMediationController& ads = *addController("AdsController");
        run(0.5);
        return ads;
    }
    MaxMediationController* addController(const std::string& name) {
        engine::SceneObject* object = engine->scene().root().createChild(name);
        // The unit ids are set before another frame runs, so the ids are in place when the
        // controller starts to load.
        auto* ads = object->addComponent<MaxMediationController>(*engine, *network, *analytics);
        ads->InterstitialAdUnitId = "inter-unit";
        ads->RewardedAdUnitId = "rewarded-unit";
        ads->BannerAdUnitId = "banner-unit";
        ads->AppOpenAdUnitId = "app-open-unit";
        ads->MRecAdUnitId = "mrec-unit";
        return ads;
    }
    // Controllers move to the persistent root, so dropping the scene would not remove them. Taking
    // child 0 until none is left avoids skipping a child as the list shrinks. Without an engine
    // there is nothing to do, which lets close() run twice.
    void destroyControllers() {
        if (!engine) return;
        while (engine->persistentRoot().childCount()) engine->persistentRoot().child(0)->detach();
    }
    // Rounds to whole 60 Hz frames, so 0.5 s is 30 frames and 1.0 / 60.0 is exactly one; less than
    // half a frame would run none.
    void run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) engine->runFrame(1.0 / 60.0, false);
    }
    void clearEvents() { analytics->events.clear(); }

    // Comes before the objects that refer to it: members are destroyed in reverse order, so those
    // go first even without close().
    std::optional<engine::Engine> engine;
    std::unique_ptr<engine::ui::UiRoot> interface;
    std::unique_ptr<RecordingAnalytics> analytics;
    std::unique_ptr<platform::TestAdNetwork> network;
    FakeBackend* backend = nullptr;
};

// Changing the scene leaves the first controller alive under the persistent root. The next scene's
// own controller finds it and gives way, and its object is gone from the scene within a few
// frames.
TEST_F(AdsTest, ASecondControllerGoesAwayAtCreationAndTheFirstKeepsItsState) {
    MaxMediationController& first = start();
    // A value a fresh controller would not have, so finding it again proves that the state was
    // kept.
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

// With no fill and no latency, the time between two failures is the back-off alone.
TEST_F(AdsTest, FailedLoadsBackOffDoublingUpTo64SecondsAndASuccessResetsTheSequence) {
    auto settings = quickNetwork();
    settings.fillRate = 0.0;
    settings.latency = 0.0;
    start(settings);
    // The delays add up to 190 s. The first failure comes right after start-up and one more
    // follows each of the seven delays, which makes eight; the extra second leaves room for the
    // last.
    run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    const auto failures = analytics->named("ad_inter_load_fail");
    ASSERT_EQ(failures.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        // The tolerance is three frames, because a delay can end only on a frame.
        EXPECT_NEAR(failures[i + 1].gameTime - failures[i].gameTime, expected[i], 0.05) << "after failure " << i + 1;
        // The event carries the count from before this failure is added, so the first one reports
        // 0.
        EXPECT_EQ(failures[i].integer("interstitialRetryAttempt"), static_cast<int>(i));
        EXPECT_EQ(failures[i].text("errorInfo"), "No fill");
    }
    network->setFillRate(1.0);
    // The next retry is at most 64 s away, so 65 s is enough for it to run and be filled.
    run(65);
    EXPECT_EQ(MaxMediationController::instance()->interstitialRetryAttempt, 0);
    EXPECT_TRUE(MaxMediationController::instance()->isIntertialReady());
}

// Follows one interstitial from showing to closing, then probes both limits that hold back the
// next: the time since it was shown and the time since it was closed.
TEST_F(AdsTest, AnInterstitialShowsOnlyWhenLoadedAndOutsideTheGap) {
    MaxMediationController& ads = start();
    ASSERT_TRUE(ads.isIntertialReady());
    clearEvents();
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
    // The controller's own events come first and the impression last.
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"ad_inter_call_show", "ad_inter_available",
                                                            "ad_inter_diplayed", "ad_impression"}));
    EXPECT_EQ(engine->preferences().getInt("ad_inter_diplayed_count"), 1);
    EXPECT_EQ(engine->preferences().getInt("isFirstShow"), 1);

    // The close button waits for its countdown; game time stands still under the ad.
    const double gameTime = engine->clock().gameTime();
    EXPECT_FALSE(network->closeFullScreen());
    // Just past the countdown. These frames move real time only, as the comparison of the game
    // time below shows.
    run(3.1);
    EXPECT_DOUBLE_EQ(engine->clock().gameTime(), gameTime);
    EXPECT_TRUE(network->closeFullScreen());
    EXPECT_FALSE(network->fullScreenShowing());
    EXPECT_EQ(engine->clock().timeScale(), 1.0f);

    // 5 s after it was shown, and again within 10 s of its closing: refused without a word.
    run(1.9);
    clearEvents();
    std::optional<bool> closed;
    // The second callback is answered before the call returns. An empty optional is not equal to
    // false, so the check also fails if the callback was not run.
    ads.ShowInterstitial({}, [&closed](bool shown) { closed = shown; });
    EXPECT_EQ(closed, false);
    EXPECT_FALSE(network->fullScreenShowing());
    EXPECT_TRUE(analytics->events.empty());
    // 1.9 + 8.0 = 9.9 s after closing, still inside the 10 s gap; the 0.3 s further on bring it to
    // 10.2 s, and the same request is let through.
    run(8.0);
    ads.ShowInterstitial();
    EXPECT_FALSE(network->fullScreenShowing());
    run(0.3);
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
}

// Takes the gap away to show the other condition by itself.
TEST_F(AdsTest, WithNoGapEachRequestStillNeedsALoadedInterstitial) {
    MaxMediationController& ads = start();
    // Set after the controller has started, and still in force for the requests below.
    engine->preferences().setInt("inter_ad_capping_time", 0);
    ads.ShowInterstitial();
    run(3.1);
    ASSERT_TRUE(network->closeFullScreen());
    // One frame is far less than the 0.2 s a load takes, so the replacement cannot be ready yet;
    // the 0.3 s later on are enough.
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
    // Set by hand after showing, so that the click event and the reset have something to show: the
    // event reports 2 and the counter is 0 afterwards.
    ads.interstitialRetryAttempt = 2;
    clearEvents();
    ASSERT_TRUE(network->clickFullScreen());
    ASSERT_EQ(analytics->names(), std::vector<std::string>{"ad_inter_clicked"});
    EXPECT_EQ(analytics->events[0].integer("interstitialRetryAttempt"), 2);
    EXPECT_EQ(analytics->events[0].text("adUnitId"), "inter-unit");
    EXPECT_EQ(ads.interstitialRetryAttempt, 0);
    EXPECT_EQ(engine->preferences().getInt("ad_inter_clicked_count"), 1);
}

// Covers three answers to a rewarded request: none while no ad is loaded, an immediate grant while
// ads are switched off, and a grant after the ad has been watched for long enough.
TEST_F(AdsTest, RewardedRequests) {
    auto settings = quickNetwork();
    settings.fillRate = 0.0;
    MaxMediationController& ads = start(settings);
    int calls = 0;
    clearEvents();
    // Counts calls rather than keeping a value, since the point is that the callback does not run
    // at all, not even a second later.
    ads.ShowRewardedAd([&calls](bool) { ++calls; });
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"ad_rewarded_call_show", "ad_google_rewarded_call_show"}));
    run(1);
    EXPECT_EQ(calls, 0);

    // With ads switched off the player gets the reward without watching, before the call returns.
    ads.candisplayAds = false;
    std::optional<bool> granted;
    ads.ShowRewardedAd([&granted](bool g) { granted = g; });
    EXPECT_EQ(granted, true);

    ads.candisplayAds = true;
    granted.reset();
    network->setFillRate(1.0);
    // The first failure fell about 0.3 s after the start, so its 2 s retry comes within these 4 s
    // and now finds an ad.
    run(4);  // the back-off retry loads one
    ASSERT_TRUE(ads.IsLoadRewardedAd());
    ads.ShowRewardedAd([&granted](bool g) { granted = g; });
    // At 4 s the reward is still open; 1.1 s more take it past 5 s. It is granted while the ad is
    // still on screen, before closeFullScreen is called.
    run(4);
    EXPECT_FALSE(granted.has_value());
    run(1.1);
    EXPECT_EQ(granted, true);
    EXPECT_EQ(analytics->named("ad_rewarded_ad_completed").size(), 1u);
    EXPECT_TRUE(network->closeFullScreen());
}

// App-open ads are not loaded by start(): a request before InitializeAppOpenAds answers false at
// once, and it asks the network for one ad.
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
    // The answer waits for the ad to be closed, unlike a refusal, which comes back within the
    // call.
    EXPECT_FALSE(answer.has_value());
    run(3.1);
    ASSERT_TRUE(network->closeFullScreen());
    EXPECT_EQ(answer, true);

    ads.SetDisplayAdsVersion(false);
    answer.reset();
    ads.ShowOpenAdIfReady([&answer](bool shown) { answer = shown; });
    EXPECT_EQ(answer, false);
}

// The loop that brings the banner back waits on game time. A minute of frames at time scale 0 does
// not bring it back, while 10 s at normal speed do.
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

// Switching ads off hides the banner at once and refuses interstitials, but the banner loop goes
// on and shows the strip again within 10 s.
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
    // Set before the controller starts; the events below have to report this level.
    engine->preferences().setInt("CurrentLevel", 7);
    MaxMediationController& ads = start();
    clearEvents();
    ads.ShowInterstitial();
    ASSERT_EQ(analytics->events.size(), 4u);
    // The first three events are the controller's own and lead with the level. The fourth is the
    // impression, which has its own parameter list without a level.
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
    // The amount comes from the test network, so it is just required to be positive.
    EXPECT_GT(std::get<double>(impression.parameter("value")->value), 0.0);
    EXPECT_EQ(impression.text("currency"), "USD");
}

// Runs each case on a fresh engine and compares the full list of signatures, so an extra, missing
// or reordered event fails, and so does a parameter of another type.
TEST_F(AdsTest, EveryEventGoesOutByItsOwnNameWithItsParametersInOrder) {
    // The parameter list that many of the events below share; events with a counter or an error
    // text are spelled out.
    const std::string unit = "level:int,adUnitId:string";
    const std::string impression =
        "ad_impression(ad_platform:string,ad_source:string,ad_unit_name:string,ad_format:string,value:double,"
        "currency:string)";
    struct Case {
        const char* what;
        // Fills ('o') and failures ('x') of the network's first requests: interstitial, rewarded, banner, then
        // whatever the case asks for.
        const char* sequence;
        // Runs after start(), so load failures from the first half second are part of the expected
        // events unless the case clears them.
        std::function<void(AdsTest&, MaxMediationController&)> act;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"interstitial and rewarded loads failing",
         "xxo",
         [](AdsTest&, MaxMediationController&) {},
         {"ad_inter_load_fail(level:int,interstitialRetryAttempt:int,errorInfo:string)",
          "ad_reward_load_fail(level:int,interstitialRetryAttempt:int,errorInfo:string)"}},
        {"interstitial shown and clicked",
         "",
         [](AdsTest& t, MaxMediationController& ads) {
             // Nothing needs clearing here: with both loads filled, start() logs no event.
             ads.ShowInterstitial();
             t.network->clickFullScreen();
         },
         {"ad_inter_call_show(" + unit + ")", "ad_inter_available(" + unit + ")", "ad_inter_diplayed(" + unit + ")",
          impression, "ad_inter_clicked(level:int,interstitialRetryAttempt:int,adUnitId:string)"}},
        {"interstitial asked for with none loaded",
         "xxo",
         [](AdsTest& t, MaxMediationController& ads) {
             // Drops the two load failures that "xx" caused during start().
             t.clearEvents();
             ads.ShowInterstitial();
         },
         {"ad_inter_call_show(" + unit + ")", "ad_google_inter_call_show(" + unit + ")"}},
        {"interstitial that cannot be displayed over another ad",
         "",
         [](AdsTest& t, MaxMediationController& ads) {
             // Puts a rewarded ad on the screen so that the interstitial has no room; its own
             // events are then cleared away.
             ads.ShowRewardedAd([](bool) {});
             t.clearEvents();
             ads.ShowInterstitial();
         },
         {"ad_inter_call_show(" + unit + ")", "ad_inter_available(" + unit + ")",
          "ad_inter_display_fail(level:int,errorInfo:string)"}},
        {"readiness asked",
         "",
         [](AdsTest&, MaxMediationController& ads) { ads.isShowInterAds(); },
         {"ad_inter_check_ready(" + unit + ")", "ad_inter_passed_capping_time(" + unit + ")"}},
        {"rewarded ad watched, clicked and rewarded",
         "",
         [](AdsTest& t, MaxMediationController& ads) {
             ads.ShowRewardedAd([](bool) {});
             t.network->clickFullScreen();
             // Just past the 5 s after which the reward is granted.
             t.run(5.1);
         },
         {"ad_rewarded_call_show(" + unit + ")", "ad_rewarded_check_ready(" + unit + ")",
          "ad_reward_displayed(" + unit + ")", impression, "ad_reward_clicked(" + unit + ")",
          "ad_rewarded_ad_completed(" + unit + ")"}},
        {"rewarded ad that cannot be displayed over another ad",
         "",
         [](AdsTest& t, MaxMediationController& ads) {
             // The reverse of the earlier case: now the interstitial holds the screen and the
             // loaded rewarded ad fails to display.
             ads.ShowInterstitial();
             t.clearEvents();
             ads.ShowRewardedAd([](bool) {});
         },
         {"ad_rewarded_call_show(" + unit + ")", "ad_rewarded_check_ready(" + unit + ")",
          "ad_reward_display_fail(level:int,errorInfo:string)"}},
        {"app-open ad failing to load, then shown and clicked",
         "ooox",
         [](AdsTest& t, MaxMediationController& ads) {
             // The app-open load is the network's fourth request, the 'x' of "ooox". It fails
             // after 0.2 s, waits 2 s and loads in another 0.2 s, so it is ready at 2.4 s, inside
             // the 2.5 s run.
             ads.InitializeAppOpenAds();
             t.run(2.5);  // reloaded after its 2 s back-off
             ads.ShowOpenAdIfReady([](bool) {});
             t.network->clickFullScreen();
         },
         {"ad_app_open_load_fail(level:int,appOpenRetryAttempt:int,errorInfo:string)",
          "ad_app_open_call_show(" + unit + ")", "ad_app_open_available(" + unit + ")",
          "ad_app_open_diplayed(" + unit + ")", impression,
          "ad_app_open_clicked(level:int,appOpenRetryAttempt:int,adUnitId:string)"}},
        {"app-open ad that cannot be displayed over another ad",
         "",
         [](AdsTest& t, MaxMediationController& ads) {
             // The ad has to be loaded before the interstitial takes the screen; otherwise the
             // request would end at the missing ad and not at the failed display.
             ads.InitializeAppOpenAds();
             t.run(0.5);
             ads.ShowInterstitial();
             t.clearEvents();
             ads.ShowOpenAdIfReady([](bool) {});
         },
         {"ad_app_open_call_show(" + unit + ")", "ad_app_open_available(" + unit + ")",
          "ad_app_open_display_fail(level:int,errorInfo:string)"}},
        {"medium rectangle failing, then shown and clicked",
         "ooox",
         [](AdsTest& t, MaxMediationController& ads) {
             // The fourth request fails here as well, yet the rectangle can be shown afterwards,
             // and its impression and click are still reported.
             ads.InitializeMRecAds();
             t.run(0.5);
             ads.ShowMRECAds();
             t.network->clickView(AdFormat::MRec);
         },
         {"ad_mrec_load_fail(level:int,mrecsRetryAttempt:int,errorInfo:string)", impression,
          "ad_mrec_clicked(level:int,mrecsRetryAttempt:int,adUnitId:string)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old controller has to be gone before the next one is made, or the new one would give
        // way to it. open() also replaces the recorder, so each case begins with no events.
        close();
        open(1280, 720, 96.0f);
        auto settings = quickNetwork();
        settings.sequence = c.sequence;
        MaxMediationController& ads = start(settings);
        c.act(*this, ads);
        EXPECT_EQ(analytics->signatures(), c.events);
    }
}

// A rewarded ad holds the screen while the other two formats are asked for; both callers must be
// told false at once so that neither is left waiting.
TEST_F(AdsTest, FailedDisplaysAnswerTheCallerAndReload) {
    MaxMediationController& ads = start();
    ads.InitializeAppOpenAds();
    run(0.5);
    ads.ShowRewardedAd([](bool) {});
    ASSERT_TRUE(network->fullScreenShowing());

    // An interstitial over it: answered false and counted on the interstitial's counter.
    std::optional<bool> closed;
    ads.ShowInterstitial({}, [&closed](bool shown) { closed = shown; });
    EXPECT_EQ(closed, false);
    // A failed display raises the same counter as a failed load, here from 0 to 1.
    EXPECT_EQ(ads.interstitialRetryAttempt, 1);
    // An app-open ad over it: answered false and asked for again at once.
    const int loads = network->loadRequests();
    std::optional<bool> opened;
    ads.ShowOpenAdIfReady([&opened](bool shown) { opened = shown; });
    EXPECT_EQ(opened, false);
    EXPECT_EQ(network->loadRequests(), loads + 1);

    // The interstitial that could not be shown stays loaded and shows once the gap after the rewarded ad is over.
    run(5.1);
    ASSERT_TRUE(network->closeFullScreen());
    // Closing a rewarded ad starts the interstitial gap too, so the wait is a little over 10 s
    // from that moment.
    run(10.1);
    ads.ShowInterstitial();
    EXPECT_TRUE(network->fullScreenShowing());
}

TEST_F(AdsTest, AMediumRectangleTakesTheBannersPlaceUntilItIsHidden) {
    MaxMediationController& ads = start();
    run(10);
    ASSERT_TRUE(network->viewShowing(AdFormat::Banner));
    ads.InitializeMRecAds();
    run(0.5);
    ads.ShowMRECAds();
    EXPECT_TRUE(network->viewShowing(AdFormat::MRec));
    EXPECT_FALSE(network->viewShowing(AdFormat::Banner));
    run(20);  // two turns of the banner loop
    EXPECT_FALSE(network->viewShowing(AdFormat::Banner));
    // Asking for the banner directly is refused too, while the rectangle is up.
    EXPECT_FALSE(ads.ShowBanner());
    ads.HideMRECAds();
    EXPECT_FALSE(network->viewShowing(AdFormat::MRec));
    // No frame has run since the rectangle was hidden, so the banner comes back within that call
    // and does not wait for its loop.
    EXPECT_TRUE(network->viewShowing(AdFormat::Banner));
}

TEST_F(AdsTest, AMediumRectangleLoadFailureIsCountedAndNotRetried) {
    auto settings = quickNetwork();
    settings.sequence = "ooox";
    MaxMediationController& ads = start(settings);
    // Counted before the rectangle is set up and compared at the end: neither its own load nor any
    // later one may change the number.
    const int loads = network->loadRequests();
    ads.InitializeMRecAds();
    // Longer than 2 + 4 + 8 + 16 + 32 + 64 = 126 s, so a retry on the back-off the interstitials
    // use would have shown up.
    run(130);
    EXPECT_EQ(ads.mrecsRetryAttempt, 1);
    EXPECT_EQ(analytics->named("ad_mrec_load_fail").size(), 1u);
    EXPECT_EQ(network->loadRequests(), loads);
}

TEST_F(AdsTest, TheBannerStripIsTheAdsWidthCentredAtTheTop) {
    // Screen and strip sizes are in pixels. The widths follow from the density, dpi / 160: the
    // phones have 480 / 160 = 3 and 320 x 3 = 960, the landscape tablet 240 / 160 = 1.5 and 728 x
    // 1.5 = 1092.
    struct Case {
        const char* screen;
        int width, height;
        float dpi;
        float stripWidth;
        float stripHeight;
    };
    const Case cases[] = {
        // A 96-dpi desktop window counts as a tablet: 728 x 0.6 wide, so the bars beside it stay in sight.
        {"desktop window", 1280, 720, 96.0f, 436.8f, 72.0f},
        {"phone, landscape", 2400, 1080, 480.0f, 960.0f, 183.0f},
        {"phone, portrait", 1080, 2400, 480.0f, 960.0f, 183.0f},
        {"tablet, landscape", 2048, 1536, 240.0f, 1092.0f, 181.0f},
        // Narrower than the tablet banner: the strip is the screen's width and the ad shrinks into it.
        {"small tablet, portrait", 1200, 1920, 320.0f, 1200.0f, 242.0f},
    };
    // A new window for each screen, since size and density are fixed when the backend is made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        close();
        open(c.width, c.height, c.dpi);
        start();
        run(10);
        ASSERT_TRUE(network->viewShowing(AdFormat::Banner));
        // sizeDelta is in canvas units; multiplying by the canvas scale gives the pixels the table
        // is written in.
        const float scale = engine->persistentRoot().find("TestAds")->getComponent<engine::ui::Canvas>()->scale();
        const auto* strip = adView("TestAdBanner").getComponent<engine::ui::RectTransform>();
        // Both anchors and the pivot sit at the middle of the top edge, so the strip hangs from
        // there and keeps its own width instead of stretching with the screen.
        EXPECT_EQ(strip->anchorMin(), (engine::Vec2{0.5f, 1.0f}));
        EXPECT_EQ(strip->anchorMax(), (engine::Vec2{0.5f, 1.0f}));
        EXPECT_EQ(strip->pivot(), (engine::Vec2{0.5f, 1.0f}));
        EXPECT_NEAR(strip->sizeDelta().x * scale, c.stripWidth, 0.5f);
        EXPECT_NEAR(strip->sizeDelta().y * scale, c.stripHeight, 0.5f);
        const auto* ad = adView("TestAdBanner/Content").getComponent<engine::ui::RectTransform>();
        // The ad may be smaller than the strip but must not stick out of it; the small margin
        // absorbs rounding.
        EXPECT_LE(ad->sizeDelta().x, strip->sizeDelta().x + 0.01f);
        EXPECT_LE(ad->sizeDelta().y, strip->sizeDelta().y + 0.01f);
    }
}

// Loading a picture in the frame that opens an ad would make that frame slow, so this watches the
// fake backend's record of loads before, during and after the opening.
TEST_F(AdsTest, TheFrameThatOpensAnInterstitialLoadsNoPicture) {
    const std::string felt = "Textures/Backgrounds/background4";
    // Loaded up front because an ad's background is picked from those the game already has; as the
    // one candidate, it makes the choice certain.
    const engine::Texture& shownFelt = engine->resources().texture(felt);
    // Built by hand instead of with start(), which would run its 30 frames unobserved.
    network = std::make_unique<platform::TestAdNetwork>(*engine, quickNetwork());
    MaxMediationController& ads = *addController("AdsController");
    // The view is built in the first frame, then the ad's pictures come in one a frame, never more.
    for (int frame = 0; frame < 60; ++frame) {
        const std::size_t before = backend->loads.size();
        run(1.0 / 60.0);
        EXPECT_LE(backend->loads.size(), before + 1) << "frame " << frame;
    }
    ASSERT_FALSE(backend->readied.empty());
    // The backdrop is readied at the size of the window, not at the picture's own size.
    EXPECT_EQ(backend->readied.back(), (FakeBackend::Readied{shownFelt.path(), 1280, 720}));

    const std::size_t loads = backend->loads.size();
    ASSERT_TRUE(ads.isIntertialReady());
    ads.ShowInterstitial();
    run(1.0 / 60.0);
    ASSERT_TRUE(network->fullScreenShowing());
    EXPECT_EQ(backend->loads.size(), loads) << backend->loads.back();
    // Compares addresses: the ad draws the very texture the game holds, not a second copy.
    EXPECT_EQ(adView("TestAdFullScreen").getComponent<engine::ui::Image>()->texture(), &shownFelt);

    // While it shows, nothing is readied; after it closes, the next ad's backdrop is asked for every frame until an
    // ad draws it, since its scaling may be spread over several.
    const std::size_t readied = backend->readied.size();
    run(3.1);
    EXPECT_EQ(backend->readied.size(), readied);
    ASSERT_TRUE(network->closeFullScreen());
    run(1);
    // Two or more further requests within the second show that the backdrop is asked for
    // repeatedly and not just once after closing.
    ASSERT_GT(backend->readied.size(), readied + 1);
    EXPECT_EQ(backend->readied.back().width, 1280);
    EXPECT_EQ(backend->readied.back().height, 720);
}

// Draws many artworks and checks each against the naming of the card pictures: one suit and one
// set per ad, with the ten and the ace borrowed from set 0 where the set has none of its own.
TEST(TestAdArtwork, FiveFacesOfOneSetOverABackgroundTheGameHasLoaded) {
    engine::Resources resources(nullptr, SOLITAIRE_ASSET_DIR);
    platform::TestAdArtworkPicker picker(7);
    EXPECT_EQ(picker.take(resources).background, "") << "nothing loaded yet: the ad shows its plain colour";
    for (const char* loaded : {"Textures/Backgrounds/background3", "Textures/Backgrounds/background9"})
        resources.adopt(std::make_unique<engine::Texture>(loaded, 1600, 900));
    resources.texture("Textures/Backgrounds/background5");  // a missing file loads empty

    // Captures the set, the suit and the rank, in that order.
    const std::regex face(R"(Textures/Cards/HD/Set(\d)/(\d)_(\d+))");
    // The rank expected at each position of an artwork: ten, the three court cards, then the ace
    // as 1.
    const int ranks[] = {10, 11, 12, 13, 1};
    std::set<std::string> backgrounds;
    std::set<int> sets, suits;
    // Enough draws for both backgrounds, all six sets and all four suits to turn up, which the
    // checks after the loop require.
    for (int i = 0; i < 200; ++i) {
        const platform::TestAdArtwork art = picker.take(resources);
        backgrounds.insert(art.background);
        std::smatch court;
        // Position 1 holds rank 11, a court card, which comes from the artwork's own set. The ten
        // at position 0 would not do, as it may come from set 0. For set 2 and suit 1 the faces
        // are Set0/1_10, Set2/1_11, Set2/1_12, Set2/1_13 and Set0/1_1.
        ASSERT_TRUE(std::regex_match(art.faces[1], court, face)) << art.faces[1];
        const int set = std::stoi(court[1]), suit = std::stoi(court[2]);
        sets.insert(set);
        suits.insert(suit);
        for (int k = 0; k < platform::TestAdArtwork::cards; ++k) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(art.faces[k], m, face)) << art.faces[k];
            // Sets 3 and 6 draw their own ten and ace; the others share set 0's.
            const int drawnBy = ranks[k] > 10 || set == 3 || set == 6 ? set : 0;
            EXPECT_EQ(std::stoi(m[1]), drawnBy) << art.faces[k];
            EXPECT_EQ(std::stoi(m[2]), suit) << art.faces[k];
            EXPECT_EQ(std::stoi(m[3]), ranks[k]) << art.faces[k];
        }
    }
    // background5 was asked for but came back empty, so it must not be among the picks.
    EXPECT_EQ(backgrounds,
              (std::set<std::string>{"Textures/Backgrounds/background3", "Textures/Backgrounds/background9"}));
    // Set 0 is missing on purpose: it lends its tens and aces but is not drawn as a set itself.
    EXPECT_EQ(sets, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(suits, (std::set<int>{0, 1, 2, 3}));
}

// Warming spreads the loading of one artwork over several frames, and take() then has to hand out
// that same artwork without loading anything more.
TEST(TestAdArtwork, IsReadiedOnePictureAFrameAndTakenAsReadied) {
    engine::Resources resources(nullptr, SOLITAIRE_ASSET_DIR);
    resources.adopt(std::make_unique<engine::Texture>("Textures/Backgrounds/background2", 1600, 900));
    platform::TestAdArtworkPicker picker(3);
    // The background is already cached, so just the faces are left, one for each call. Exactly one
    // new entry per call also means that no two of them are the same picture.
    for (int frame = 0; frame < platform::TestAdArtwork::cards; ++frame) {
        EXPECT_FALSE(picker.warmed(resources));
        const std::size_t before = resources.cached();
        picker.warm(resources);
        EXPECT_EQ(resources.cached(), before + 1) << "frame " << frame;
    }
    EXPECT_TRUE(picker.warmed(resources));
    // Once everything is warm, another call must add nothing: the count stays at one background
    // plus the faces.
    picker.warm(resources);
    EXPECT_EQ(resources.cached(), 1u + platform::TestAdArtwork::cards);
    // next() looks at the readied artwork and leaves it in place; take() below returns the same
    // one.
    const platform::TestAdArtwork readied = picker.next();
    EXPECT_EQ(readied.background, "Textures/Backgrounds/background2");
    const platform::TestAdArtwork taken = picker.take(resources);
    EXPECT_EQ(taken.background, readied.background);
    EXPECT_EQ(taken.faces, readied.faces);
    EXPECT_EQ(resources.cached(), 1u + platform::TestAdArtwork::cards);
}

// Pins the heights that the strip test expects for 480 dpi phones and the 240 dpi tablet, so a
// failure here explains one there.
TEST(BannerHeight, FollowsDensityAndTheTabletTest) {
    EXPECT_EQ(MaxMediationController::bannerHeightInPixel(480.0f, false), 183);
    EXPECT_EQ(MaxMediationController::bannerHeightInPixel(240.0f, true), 181);
    // At density 3 the phone's 1080 pixels are 360 density-independent units; at density 1.5 the
    // tablet's 1536 are 1024.
    EXPECT_FALSE(platform::TestAdNetwork::isTablet(1080, 1920, 480.0f));
    EXPECT_TRUE(platform::TestAdNetwork::isTablet(1536, 2048, 240.0f));
    engine::DeviceInfo phone;
    phone.screenWidth = 1080;
    phone.screenHeight = 1920;
    phone.dpi = 480.0f;
    // The overload that takes a device has to work out density and tablet by itself and reach the
    // same 183 as the direct call.
    EXPECT_EQ(MaxMediationController::GetBannerHeightInPixel(phone), 183);
}

TEST(TestAdSettings, ReadFromJsonAndChecked) {
    const auto s = platform::TestAdNetworkSettings::fromJson(R"({"latency": 2.5, "fillRate": 0.5, "sequence": "xxo"})",
                                                             {});
    EXPECT_DOUBLE_EQ(s.latency, 2.5);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.sequence, "xxo");
    // Each entry breaks one rule: a fill rate above 1, a negative latency, a letter other than 'o'
    // or 'x', an unknown key, an array in place of an object, and text that is not JSON. The JSON
    // library's own exceptions do not derive from std::runtime_error, so one that got through
    // unchanged would fail the check.
    for (const char* bad : {R"({"fillRate": 2})", R"({"latency": -1})", R"({"sequence": "oxy"})", R"({"colour": 1})",
                            R"([1])", "not json"})
        EXPECT_THROW(platform::TestAdNetworkSettings::fromJson(bad, {}), std::runtime_error) << bad;
}

TEST(AnalyticsLog, WritesOneTypedJsonLinePerEvent) {
    const TempFolder temporary{"analytics-log"};
    const fs::path file = temporary / "analytics.jsonl";
    {
        // The log lives in its own block so that it is closed before the file is read. The fixed
        // clock makes the time in the line predictable.
        platform::AnalyticsLog log(file.string(), [] { return 12.5; });
        log.logEvent("ad_inter_load_fail", {{"level", 1}, {"errorInfo", std::string("No fill")}});
        log.logEvent("ad_impression", {{"value", 0.25}});
    }
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Compared as text, which pins the order of the keys and the absence of spaces as well as the
    // values.
    EXPECT_EQ(first,
              R"({"time":12.5,"name":"ad_inter_load_fail","parameters":[{"name":"level","type":"int","value":1},)"
              R"({"name":"errorInfo","type":"string","value":"No fill"}]})");
    // Parsed instead of compared as text, so just the type matters and not how the number is
    // written.
    EXPECT_EQ(nlohmann::json::parse(second).at("parameters").at(0).at("type"), "double");
}

TEST(AnalyticsLog, AnUnwritableFileCostsOnlyTheEvents) {
    // The folder does not exist, so the file cannot be opened; creating the log must still
    // succeed.
    platform::AnalyticsLog log("/nonexistent-folder/analytics.jsonl", [] { return 0.0; });
    EXPECT_NO_THROW(log.logEvent("ad_inter_call_show", {{"level", 1}}));
    // A second call, because a failed first write must not make later ones throw either.
    EXPECT_NO_THROW(log.logEvent("ad_inter_call_show", {{"level", 1}}));
}

}  // namespace
