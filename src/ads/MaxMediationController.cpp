/*
 * Runs the ads from start-up to shutdown around a repeating cycle: subscribe to a format's events,
 * load an ad, show it on request, and load the next one when it closes or fails. Requests pass
 * through gates for the waiting time, readiness and the ads switch, and the outcome comes back
 * through stored callbacks, which the service's events call later. Interstitial and rewarded ads
 * share one waiting time, so closing either pushes back the next interstitial. Delayed work goes
 * through engine timers whose handles are kept, because their actions capture this object and must
 * not outlive it.
 */
#include "ads/MaxMediationController.h"

#include <algorithm>
#include <cmath>

#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "persistence/PreferenceKeys.h"

namespace {

using engine::AdError;
using engine::AdFormat;
using engine::AdInfo;
namespace keys = persistence::preferences;

constexpr double bannerLoopSeconds = 10.0;
constexpr double adsDisplayClearSeconds = 0.3;
// Caps the back-off at 2^6 = 64 seconds, however many failures follow.
constexpr int longestBackOffExponent = 6;

// The shortest screen side in density-independent pixels decides when no ad service answers.
bool tabletByScreen(const engine::DeviceInfo& device) {
    // At 320 dpi d is 2, so a 1200 x 1920 screen has a shortest side of 600 and counts as a
    // tablet, while 1080 x 1920 gives 540 and does not. A dpi of zero fails the d > 0 test before
    // the division and yields false.
    const double d = device.dpi / 160.0;
    return d > 0.0 && std::min(device.screenWidth, device.screenHeight) / d >= 600.0;
}

}  // namespace

MaxMediationController* MaxMediationController::instance_ = nullptr;
std::function<void()> MaxMediationController::_OnAdShown;
std::function<void(bool)> MaxMediationController::_OnAdClosed;

MaxMediationController::MaxMediationController(engine::Engine& engine, engine::AdMediation& mediation,
                                               engine::Analytics& analytics)
    : engine_(engine), mediation_(mediation), analytics_(analytics) {}

// Pending timers are cancelled for any controller, but the static state is cleared only by the one
// that holds instance_. Without that test, the end of a rejected duplicate would unregister the
// working controller and drop its callbacks.
MaxMediationController::~MaxMediationController() {
    for (int handle : timers_) engine_.timers().cancel(handle);
    if (instance_ != this) return;
    instance_ = nullptr;
    _OnAdShown = nullptr;
    _OnAdClosed = nullptr;
}

// The first controller attached wins. A later one marks itself and destroys its owner before
// starting any timer or touching the ad service, so there is one set of subscriptions and one
// banner loop. The winner moves under the persistent root to outlast scene changes.
void MaxMediationController::attached() {
    if (instance_) {
        destroyedAtCreation_ = true;
        owner()->destroy();
        return;
    }
    instance_ = this;
    owner()->setParent(&engine_.persistentRoot());
    // The zero delay moves start-up out of attached() and into a timer, so ad unit ids assigned
    // between the two are still picked up.
    after(0.0, [this] {
        Init();
        bannerLoop();
    });
}

// Schedules in game time and remembers the handle for the destructor. Handles that have already
// fired are removed first; otherwise the banner loop alone would add one to the set every 10
// seconds for the whole run.
void MaxMediationController::after(double seconds, std::function<void()> action) {
    auto& timers = engine_.timers();
    std::erase_if(timers_, [&timers](int handle) { return !timers.isPending(handle); });
    timers_.insert(timers.after(seconds, std::move(action), engine::TimeKind::Game));
}

// ---- start-up ----

void MaxMediationController::Init() {
    // The formats are set up only in the completion callback, so no ad is loaded before the
    // service reports that it has started.
    mediation_.initialize([this] {
        engine::log::error("MAX SDK Initialized");
        initializeInterstitialAds();
        initializeRewardedAds();
        initializeBannerAds();
    });
}

// Handlers are subscribed before the first load, so its result cannot arrive unheard. From then on
// the cycle feeds itself: a failure schedules another load and a dismissal starts one at once.
void MaxMediationController::initializeInterstitialAds() {
    engine::AdEvents e;
    e.loaded = [this](const std::string&, const AdInfo&) { interstitialRetryAttempt = 0; };
    e.loadFailed = [this](const std::string&, const AdError& error) {
        logEvent("ad_inter_load_fail",
                 {{"interstitialRetryAttempt", interstitialRetryAttempt}, {"errorInfo", error.message}});
        retryAfterBackOff(interstitialRetryAttempt, &MaxMediationController::LoadInterstitial);
    };
    e.displayFailed = [this](const std::string&, const AdError& error, const AdInfo&) {
        logEvent("ad_inter_display_fail", {{"errorInfo", error.message}});
        // Display failures raise the same counter as load failures, so a mixture of both lengthens
        // one wait. A failed load followed by a failed display gives 2 and then 4 seconds, unless
        // a successful load in between resets the counter.
        retryAfterBackOff(interstitialRetryAttempt, &MaxMediationController::LoadInterstitial);
        if (_OnAdClosed) _OnAdClosed(false);
    };
    e.hidden = [this](const std::string&, const AdInfo&) {
        engine::log::info("Interstitial dismissed");
        LoadInterstitial();
        // The wait was already started when the ad was shown; starting it again here counts it
        // from the dismissal. With a capping time of 30, an ad shown at 100 s and closed at 115 s
        // blocks the next one until 145 s, not 130 s. The closed callback comes last, so it
        // already sees the new limit.
        updateSkipTimeInterstitial();
        updateAdsDisplayShowing();
        if (_OnAdClosed) _OnAdClosed(true);
    };
    e.clicked = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_inter_clicked", {{"interstitialRetryAttempt", interstitialRetryAttempt}, {"adUnitId", adUnit}});
        interstitialRetryAttempt = 0;
        addToPreference(keys::adInterClickedCount.key, keys::adInterClickedCount.fallback);
    };
    e.displayed = [this](const std::string& adUnit, const AdInfo&) {
        if (_OnAdShown) _OnAdShown();
        // Written only while the stored value is zero or less, so a positive value is left as it
        // is.
        if (keys::isFirstShow.read(engine_.preferences()) <= 0) keys::isFirstShow.write(engine_.preferences(), 1);
        logEvent("ad_inter_diplayed", {{"adUnitId", adUnit}});
        engine::log::info("InterstitialDisplayedEvent");
        addToPreference(keys::adInterDisplayedCount.key, keys::adInterDisplayedCount.fallback);
    };
    e.revenuePaid = [this](const std::string&, const AdInfo& info) { logImpression(info); };
    mediation_.subscribe(AdFormat::Interstitial, std::move(e));
    LoadInterstitial();
}

void MaxMediationController::initializeRewardedAds() {
    engine::AdEvents e;
    e.loaded = [this](const std::string&, const AdInfo&) {
        engine::log::info("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    };
    e.loadFailed = [this](const std::string&, const AdError& error) {
        logEvent("ad_reward_load_fail",
                 {{"interstitialRetryAttempt", interstitialRetryAttempt}, {"errorInfo", error.message}});
        retryAfterBackOff(rewardedRetryAttempt, &MaxMediationController::LoadRewardedAd);
    };
    e.displayFailed = [this](const std::string&, const AdError& error, const AdInfo&) {
        logEvent("ad_reward_display_fail", {{"errorInfo", error.message}});
        // Reloads at once and leaves the retry counter alone; only failed loads of this format go
        // through the back-off.
        LoadRewardedAd();
    };
    e.displayed = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_reward_displayed", {{"adUnitId", adUnit}});
    };
    e.clicked = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_reward_clicked", {{"adUnitId", adUnit}});
    };
    e.hidden = [this](const std::string&, const AdInfo&) {
        engine::log::info("Rewarded ad dismissed");
        LoadRewardedAd();
        // A rewarded ad also starts the interstitial wait, so an interstitial cannot follow
        // directly after it.
        updateSkipTimeInterstitial();
        updateAdsDisplayShowing();
    };
    e.rewardReceived = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_rewarded_ad_completed", {{"adUnitId", adUnit}});
        // The true answer is tied to the reward event, not to the dismissal, so closing the ad
        // does not by itself count as finishing the video.
        if (_OnFinishVideo) _OnFinishVideo(true);
    };
    e.revenuePaid = [this](const std::string&, const AdInfo& info) { logImpression(info); };
    mediation_.subscribe(AdFormat::Rewarded, std::move(e));
    LoadRewardedAd();
}

// Creates and styles the view but does not show it; that is left to bannerLoop through ShowBanner.
// The view is created before its parameter and colour are set, since both calls address it by
// format and ad unit.
void MaxMediationController::initializeBannerAds() {
    engine::AdEvents e;
    e.revenuePaid = [this](const std::string&, const AdInfo& info) { logImpression(info); };
    mediation_.subscribe(AdFormat::Banner, std::move(e));
    mediation_.createView(AdFormat::Banner, BannerAdUnitId, engine::AdPosition::TopCenter);
    mediation_.setViewExtraParameter(AdFormat::Banner, BannerAdUnitId, "adaptive_banner", "false");
    mediation_.setViewBackgroundColor(AdFormat::Banner, BannerAdUnitId, {0.0f, 0.0f, 0.0f, 1.0f});
}

// Re-arms itself after each pass and never stops on its own; the destructor ends it by cancelling
// the pending timer. While canShowBanner is false the passes continue without effect, so the
// banner returns without a restart once the flag is set.
void MaxMediationController::bannerLoop() {
    ShowBanner();
    after(bannerLoopSeconds, [this] { bannerLoop(); });
}

// The counter is taken by reference and raised before the delay is computed, so the first failure
// waits 2 seconds, the next 4, and the sixth and later ones 64. The loader is a member pointer,
// which lets several formats share this code while each passes its own counter.
void MaxMediationController::retryAfterBackOff(int& counter, void (MaxMediationController::*load)()) {
    ++counter;
    const double delay = std::pow(2.0, std::min(longestBackOffExponent, counter));
    after(delay, [this, load] { (this->*load)(); });
}

// ---- interstitials ----

void MaxMediationController::ShowInterstitial(std::function<void()> onShown, std::function<void(bool)> onClosed) {
    // The callbacks are replaced before any gate is checked, so each early return answers this
    // request and not the previous one. Calling without arguments empties both, which is why each
    // use tests them first.
    _OnAdShown = std::move(onShown);
    _OnAdClosed = std::move(onClosed);
    // The limit itself still blocks: this >= is the exact opposite of the strict < in
    // isShowInterAds, so the two agree on the boundary.
    if (timeOfEndSkip >= static_cast<float>(engine_.clock().timeSinceStartup())) {
        if (_OnAdClosed) _OnAdClosed(false);
        return;
    }
    logEvent("ad_inter_call_show", {{"adUnitId", InterstitialAdUnitId}});
    if (!isIntertialReady()) {
        logEvent("ad_google_inter_call_show", {{"adUnitId", InterstitialAdUnitId}});
        if (_OnAdClosed) _OnAdClosed(false);
        // The request is answered without waiting for this load; the ad it brings serves a later
        // request.
        LoadInterstitial();
        return;
    }
    logEvent("ad_inter_available", {{"adUnitId", InterstitialAdUnitId}});
    if (!candisplayAds) {
        // Ads are switched off: the request is answered rather than left waiting.
        if (_OnAdClosed) _OnAdClosed(false);
        return;
    }
    // The wait starts before the ad appears, so a second request made while it is on screen is
    // refused by the time check above.
    updateSkipTimeInterstitial();
    isAdsShowing = true;
    mediation_.show(AdFormat::Interstitial, InterstitialAdUnitId);
}

// Only asks whether an interstitial would be allowed: the stored switch must be 1 and the wait
// must be over. It neither checks that an ad is loaded nor changes the wait, but it does log
// events on each call.
bool MaxMediationController::isShowInterAds() {
    logEvent("ad_inter_check_ready", {{"adUnitId", InterstitialAdUnitId}});
    const float now = static_cast<float>(engine_.clock().timeSinceStartup());
    if (keys::openAdOnOff.read(engine_.preferences()) != 1 || !(timeOfEndSkip < now)) return false;
    logEvent("ad_inter_passed_capping_time", {{"adUnitId", InterstitialAdUnitId}});
    return true;
}

// Moves the limit to now plus the stored capping time, read afresh on each call so that a changed
// preference takes effect at the next ad. The touch and level counts restart together with the
// wait.
void MaxMediationController::updateSkipTimeInterstitial() {
    auto& store = engine_.preferences();
    timeOfEndSkip = static_cast<float>(engine_.clock().timeSinceStartup()) +
                    static_cast<float>(keys::interAdCappingTime.read(store));
    keys::touchCount.write(store, 0);
    keys::levelCount.write(store, 0);
}

void MaxMediationController::LoadInterstitial() {
    // Skipped while an ad is ready, so callers may ask freely without replacing one already
    // loaded.
    if (!isIntertialReady()) mediation_.load(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxMediationController::isIntertialReady() const {
    return mediation_.isReady(AdFormat::Interstitial, InterstitialAdUnitId);
}
bool MaxMediationController::IsLoadInterstitial() const { return isIntertialReady(); }

// ---- rewarded ads ----

void MaxMediationController::ShowRewardedAd(std::function<void(bool)> callback) {
    // With ads switched off the player gets the reward without watching: the callback receives
    // true at once. The interstitial and app-open requests answer false in the same case.
    if (!candisplayAds) {
        if (callback) callback(true);
        return;
    }
    _OnFinishVideo = std::move(callback);
    logEvent("ad_rewarded_call_show", {{"adUnitId", RewardedAdUnitId}});
    if (!IsLoadRewardedAd()) {
        logEvent("ad_google_rewarded_call_show", {{"adUnitId", RewardedAdUnitId}});
        return;
    }
    isAdsShowing = true;
    logEvent("ad_rewarded_check_ready", {{"adUnitId", RewardedAdUnitId}});
    mediation_.show(AdFormat::Rewarded, RewardedAdUnitId);
}

void MaxMediationController::LoadRewardedAd() { mediation_.load(AdFormat::Rewarded, RewardedAdUnitId); }
bool MaxMediationController::IsLoadRewardedAd() const {
    return mediation_.isReady(AdFormat::Rewarded, RewardedAdUnitId);
}

void MaxMediationController::InitializeRewardedInterstitialAds() { LoadRewardedInterstitialAd(); }

void MaxMediationController::LoadRewardedInterstitialAd() {
    if (!IsRewardedInterstitialAdReady()) mediation_.load(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

bool MaxMediationController::IsRewardedInterstitialAdReady() const {
    return mediation_.isReady(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

void MaxMediationController::ShowRewardedInterstitialAd(const std::string& placeId) {
    // When nothing is ready the call has no effect; it does not start a load.
    if (IsRewardedInterstitialAdReady())
        mediation_.show(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId, placeId);
}

// ---- banner and medium rectangle ----

bool MaxMediationController::ShowBanner() {
    if (canShowBanner) mediation_.showView(AdFormat::Banner, BannerAdUnitId);
    return canShowBanner;
}

void MaxMediationController::HideBanner() { mediation_.hideView(AdFormat::Banner, BannerAdUnitId); }
void MaxMediationController::DestroyBanner() { mediation_.destroyView(AdFormat::Banner, BannerAdUnitId); }

void MaxMediationController::ToggleBannerVisibility() {
    if (isBannerShowing) HideBanner();
    else mediation_.showView(AdFormat::Banner, BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

void MaxMediationController::InitializeMRecAds() {
    mediation_.createView(AdFormat::MRec, MRecAdUnitId, engine::AdPosition::BottomCenter);
    engine::AdEvents e;
    e.revenuePaid = [this](const std::string&, const AdInfo& info) { logImpression(info); };
    e.loaded = [this](const std::string&, const AdInfo&) { mrecsRetryAttempt = 0; };
    e.loadFailed = [this](const std::string&, const AdError& error) {
        logEvent("ad_mrec_load_fail", {{"mrecsRetryAttempt", mrecsRetryAttempt}, {"errorInfo", error.message}});
        ++mrecsRetryAttempt;
    };
    e.clicked = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_mrec_clicked", {{"mrecsRetryAttempt", mrecsRetryAttempt}, {"adUnitId", adUnit}});
        mrecsRetryAttempt = 0;
    };
    e.expanded = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_mrec_expanded", {{"adUnitId", adUnit}});
    };
    e.collapsed = [](const std::string&, const AdInfo&) {};
    mediation_.subscribe(AdFormat::MRec, std::move(e));
}

void MaxMediationController::ShowMRECAds() {
    // Hiding alone would not last, because bannerLoop calls ShowBanner every 10 seconds; the
    // cleared flag keeps the banner away while the rectangle is up.
    canShowBanner = false;
    HideBanner();
    mediation_.showView(AdFormat::MRec, MRecAdUnitId);
}

void MaxMediationController::HideMRECAds() {
    // The flag must be set before ShowBanner, which does nothing while it is false.
    canShowBanner = true;
    ShowBanner();
    mediation_.hideView(AdFormat::MRec, MRecAdUnitId);
}

void MaxMediationController::ToggleMRecVisibility() {
    if (isMRecShowing) mediation_.hideView(AdFormat::MRec, MRecAdUnitId);
    else mediation_.showView(AdFormat::MRec, MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

// ---- app-open ads ----

void MaxMediationController::InitializeAppOpenAds() {
    engine::AdEvents e;
    e.loaded = [this](const std::string&, const AdInfo&) {
        appOpenRetryAttempt = 0;
        isLoadedOpenAds = true;
    };
    e.loadFailed = [this](const std::string&, const AdError& error) {
        logEvent("ad_app_open_load_fail", {{"appOpenRetryAttempt", appOpenRetryAttempt}, {"errorInfo", error.message}});
        retryAfterBackOff(appOpenRetryAttempt, &MaxMediationController::LoadAppOpenAd);
    };
    e.displayFailed = [this](const std::string&, const AdError& error, const AdInfo&) {
        if (OpenAdsCallback) OpenAdsCallback(false);
        logEvent("ad_app_open_display_fail", {{"errorInfo", error.message}});
        LoadAppOpenAd();
    };
    e.hidden = [this](const std::string&, const AdInfo&) {
        if (OpenAdsCallback) OpenAdsCallback(true);
        LoadAppOpenAd();
        updateAdsDisplayShowing();
    };
    e.clicked = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_app_open_clicked", {{"appOpenRetryAttempt", appOpenRetryAttempt}, {"adUnitId", adUnit}});
        appOpenRetryAttempt = 0;
    };
    e.displayed = [this](const std::string& adUnit, const AdInfo&) {
        logEvent("ad_app_open_diplayed", {{"adUnitId", adUnit}});
    };
    e.revenuePaid = [this](const std::string&, const AdInfo& info) { logImpression(info); };
    mediation_.subscribe(AdFormat::AppOpen, std::move(e));
    LoadAppOpenAd();
}

void MaxMediationController::LoadAppOpenAd() { mediation_.load(AdFormat::AppOpen, AppOpenAdUnitId); }

void MaxMediationController::ShowAdIfReady() {
    if (mediation_.isReady(AdFormat::AppOpen, AppOpenAdUnitId)) mediation_.show(AdFormat::AppOpen, AppOpenAdUnitId);
    else LoadAppOpenAd();
}

void MaxMediationController::ShowOpenAdIfReady(std::function<void(bool)> callback) {
    if (!candisplayAds) {
        if (callback) callback(false);
        return;
    }
    logEvent("ad_app_open_call_show", {{"adUnitId", AppOpenAdUnitId}});
    // Copied rather than moved, because the not-ready path below still calls the local callback.
    OpenAdsCallback = callback;
    if (mediation_.isReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        logEvent("ad_app_open_available", {{"adUnitId", AppOpenAdUnitId}});
        isAdsShowing = true;
        mediation_.show(AdFormat::AppOpen, AppOpenAdUnitId);
        return;
    }
    if (callback) callback(false);
    LoadAppOpenAd();
}

// ---- shared ----

void MaxMediationController::updateAdsDisplayShowing() {
    engine_.timers().cancel(updateAdsDisplay);
    timers_.erase(updateAdsDisplay);
    updateAdsDisplay = engine_.timers().after(adsDisplayClearSeconds, [this] { isAdsShowing = false; });
    timers_.insert(updateAdsDisplay);
}

void MaxMediationController::SetDisplayAdsVersion(bool display) {
    HideBanner();
    candisplayAds = display;
}

// At 420 dpi d is 2.625, so a phone gives ceil(157.5) + 2 = 160 pixels; a tablet at 320 dpi gives
// 240 + 2 = 242. The first term rounds up and the second cuts off its fraction.
int MaxMediationController::bannerHeightInPixel(float dpi, bool tablet) {
    const double d = dpi / 160.0;
    const double h = tablet ? 120.0 : 60.0;
    return static_cast<int>(std::ceil(h * d)) + static_cast<int>(d);
}

int MaxMediationController::GetBannerHeightInPixel() const {
    return bannerHeightInPixel(engine_.device().dpi, mediation_.isTablet());
}

int MaxMediationController::GetBannerHeightInPixel(const engine::DeviceInfo& device) {
    // Callable before any controller exists, in which case the screen size decides. The answer can
    // therefore change once a controller is attached, if the service judges the device
    // differently.
    const bool tablet = instance_ ? instance_->mediation_.isTablet() : tabletByScreen(device);
    return bannerHeightInPixel(device.dpi, tablet);
}

// Puts the current level in front of the event's own parameters, read at the moment of logging.
// The list is taken by value, so the insertion does not reach the caller. logImpression calls
// analytics directly and so carries no level.
void MaxMediationController::logEvent(const std::string& name, std::vector<engine::AnalyticsParameter> parameters) {
    parameters.insert(parameters.begin(),
                      {engine::Analytics::parameterLevel, keys::currentLevel.read(engine_.preferences())});
    analytics_.logEvent(name, parameters);
}

void MaxMediationController::logImpression(const AdInfo& info) {
    analytics_.logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                          {"ad_source", info.networkName},
                                          {"ad_unit_name", info.adUnitIdentifier},
                                          {"ad_format", info.adFormat},
                                          {"value", info.revenue},
                                          {"currency", std::string("USD")}});
}

// A key not stored yet counts from the fallback, so with a fallback of 0 the first call stores 1.
void MaxMediationController::addToPreference(const char* key, int fallback) {
    auto& store = engine_.preferences();
    store.setInt(key, store.getInt(key, fallback) + 1);
}
