// The advertising controller, one for the whole run: starts the ad service, keeps an interstitial and a rewarded
// ad loaded with a back-off on failures, shows the banner every 10 s of game time, spaces interstitials by real
// time and reports every ad event to analytics. It knows the service only through engine::AdMediation.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ads/TypeAdsMax.h"
#include "engine/Component.h"
#include "engine/AdMediation.h"
#include "engine/Analytics.h"

namespace engine {
class Engine;
struct DeviceInfo;
}  // namespace engine

class MaxMediationController : public engine::Component {
public:
    MaxMediationController(engine::Engine& engine, engine::AdMediation& mediation, engine::Analytics& analytics);
    ~MaxMediationController() override;

    // The one controller of the run, or null before the first scene made it.
    static MaxMediationController* instance() { return instance_; }
    // The callbacks of the current interstitial request.
    static std::function<void()> _OnAdShown;
    static std::function<void(bool)> _OnAdClosed;

    // Ad units, set in the scene.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    std::string AppOpenAdUnitId;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int mrecsRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    float timeOfEndSkip = 0.0f;
    TypeAdsMax TypeAdsUse{};
    bool isAdsShowing = false;
    bool isFirstLoadOpenAds = true;
    bool isLoadedOpenAds = false;
    std::function<void(bool)> OpenAdsCallback;
    int updateAdsDisplay = -1;
    bool isPauseGame = false;
    std::function<void(bool)> _OnFinishVideo;
    bool canShowBanner = true;
    bool candisplayAds = true;

    float LastDisplayTime() const { return lastDisplayTime; }
    void setLastDisplayTime(float value) { lastDisplayTime = value; }
    // True when a second controller was made while this run already had one: it does nothing and goes away.
    bool destroyedAtCreation() const { return destroyedAtCreation_; }

    void Init();
    void ShowInterstitial(std::function<void()> onShown = {}, std::function<void(bool)> onClosed = {});
    bool isShowInterAds();
    void updateSkipTimeInterstitial();
    void LoadInterstitial();
    bool isIntertialReady() const;
    bool IsLoadInterstitial() const;
    void ShowRewardedAd(std::function<void(bool)> callback);
    void LoadRewardedAd();
    bool IsLoadRewardedAd() const;
    void InitializeRewardedInterstitialAds();
    void LoadRewardedInterstitialAd();
    bool IsRewardedInterstitialAdReady() const;
    void ShowRewardedInterstitialAd(const std::string& placeId);
    bool ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ToggleBannerVisibility();
    void InitializeMRecAds();
    void ShowMRECAds();
    void HideMRECAds();
    void ToggleMRecVisibility();
    void InitializeAppOpenAds();
    void LoadAppOpenAd();
    void ShowAdIfReady();
    void ShowOpenAdIfReady(std::function<void(bool)> callback);
    void updateAdsDisplayShowing();
    void SetDisplayAdsVersion(bool display);
    int GetBannerHeightInPixel() const;

    // Pixels the top banner takes on `device`: with d = dots per inch / 160 and h = 120 on a tablet (the ad
    // service's judgement when a controller runs, else a shortest side of 600 density-independent pixels) or 60,
    // ceil(h x d) + trunc(d).
    static int GetBannerHeightInPixel(const engine::DeviceInfo& device);
    static int bannerHeightInPixel(float dpi, bool tablet);

protected:
    void attached() override;

private:
    void initializeInterstitialAds();
    void initializeRewardedAds();
    void initializeBannerAds();
    void bannerLoop();
    // Calls `load` after 2^min(6, n) seconds of game time, n being the format's counter after its increment.
    void retryAfterBackOff(int& counter, void (MaxMediationController::*load)());
    void after(double seconds, std::function<void()> action);
    void logEvent(const std::string& name, std::vector<engine::AnalyticsParameter> parameters);
    void logImpression(const engine::AdInfo& info);
    void addToPreference(const char* key, int fallback);

    static MaxMediationController* instance_;

    engine::Engine& engine_;
    engine::AdMediation& mediation_;
    engine::Analytics& analytics_;
    float lastDisplayTime = -1000.0f;
    bool destroyedAtCreation_ = false;
    std::set<int> timers_;
};
