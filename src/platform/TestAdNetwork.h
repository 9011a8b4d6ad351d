// The built-in test ad network: fills load requests after a latency with a chosen fill rate (or a fixed sequence
// of fills and failures) and shows its ads in the game's own window, drawn with the interface toolkit and marked
// as test ads. While a full-screen ad is up the table gets no touch or key and game time stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/AdMediation.h"
#include "platform/TestAdArtworkPicker.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace platform {

using engine::AdError;
using engine::AdEvents;
using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediation;
using engine::AdPosition;

class TestAdView;

struct TestAdNetworkSettings {
    // Seconds of real time from a request to its answer.
    double initLatency = 0.5;
    double latency = 1.0;
    // The chance that a load request is filled, 0 to 1.
    double fillRate = 1.0;
    // Answers for the first load requests, in order: 'o' fills, 'x' fails; afterwards the fill rate decides.
    std::string sequence;
    std::uint64_t seed = 1;
    // Seconds before an interstitial's close button appears, and a rewarded ad's length.
    double interstitialCountdown = 3.0;
    double rewardedLength = 5.0;
    // What one impression pays, in US dollars.
    double fullScreenRevenue = 0.012;
    double viewRevenue = 0.0004;

    // Reads the fields present in a JSON object ("latency", "fillRate", "sequence", ...); throws
    // std::runtime_error naming a bad field.
    static TestAdNetworkSettings fromJson(const std::string& text, TestAdNetworkSettings base);
    // Throws std::runtime_error when a value is out of range.
    void check() const;
};

class TestAdNetwork : public AdMediation {
public:
    static constexpr const char* networkName = "Test Network";

    TestAdNetwork(engine::Engine& engine, TestAdNetworkSettings settings);
    ~TestAdNetwork() override;
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    void initialize(std::function<void()> initialized) override;
    void subscribe(AdFormat format, AdEvents events) override;
    void load(AdFormat format, const std::string& adUnit) override;
    bool isReady(AdFormat format, const std::string& adUnit) const override;
    void show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) override;
    void createView(AdFormat format, const std::string& adUnit, AdPosition position) override;
    void setViewExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                               const std::string& value) override;
    void setViewBackgroundColor(AdFormat format, const std::string& adUnit, engine::Color color) override;
    void showView(AdFormat format, const std::string& adUnit) override;
    void hideView(AdFormat format, const std::string& adUnit) override;
    void destroyView(AdFormat format, const std::string& adUnit) override;
    bool isTablet() const override;

    // A shortest screen side of at least 600 density-independent pixels.
    static bool isTablet(int screenWidth, int screenHeight, float dpi);

    // What is on screen, for tests and dumps.
    bool fullScreenShowing() const { return showing_.has_value(); }
    bool viewShowing(AdFormat format) const;
    std::string viewExtraParameter(AdFormat format, const std::string& key) const;
    int loadRequests() const { return loadRequests_; }
    // Changes the chance of a fill for the requests that follow.
    void setFillRate(double fillRate);
    // The player's actions on the ad in front: the close button (once shown), a tap on the ad itself.
    bool closeFullScreen();
    bool clickFullScreen();
    bool clickView(AdFormat format);

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
    };
    struct View {
        std::string adUnit;
        AdPosition position = AdPosition::TopCenter;
        engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
        std::map<std::string, std::string> extras;
        bool shown = false;
    };
    struct Showing {
        AdFormat format;
        std::string adUnit;
        double shownAt;
        bool rewarded = false;
    };

    bool nextFill();
    AdInfo info(AdFormat format, const std::string& adUnit, double revenue = 0.0) const;
    const AdEvents* events(AdFormat format) const;
    void frame();
    TestAdArtwork nextArtwork();
    void prepareBackdrop();
    void schedule(double seconds, std::function<void()> action);
    void endFullScreen();
    TestAdView& view();

    engine::Engine& engine_;
    TestAdNetworkSettings settings_;
    std::mt19937_64 random_;
    TestAdArtworkPicker artwork_;
    bool bannerOnScreen_ = false;
    bool mrecOnScreen_ = false;
    std::size_t sequenceAt_ = 0;
    int loadRequests_ = 0;
    bool initialized_ = false;
    std::map<AdFormat, AdEvents> handlers_;
    std::map<std::pair<AdFormat, std::string>, Slot> slots_;
    std::map<AdFormat, View> views_;
    std::optional<Showing> showing_;
    float resumeTimeScale_ = 1.0f;
    std::vector<int> timers_;
    int frameCallback_ = 0;
    std::unique_ptr<TestAdView> view_;
};

}  // namespace platform
