/*
 * Acts as an ad network inside the engine, answering requests through real-time timers after a set
 * latency, with fills decided by a scripted sequence and then by seeded chance. A full-screen ad
 * goes from load to a ready slot, is used up by show and ends in a close, with game time held at
 * zero meanwhile. Banner and MRec views are kept apart, one per format. Both kinds meet in frame,
 * which runs from the engine's callback and right after a show or hide, and brings the ad view in
 * line with the state. Results reach the game through the handlers subscribed per format.
 */
#include "platform/TestAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "platform/TestAdView.h"

namespace platform {

// Settings missing from the text keep their value from base. As base is a copy, a throw part way
// leaves the caller's settings as they were.
TestAdNetworkSettings TestAdNetworkSettings::fromJson(const std::string& text, TestAdNetworkSettings base) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into this function's own error.
    const auto d = nlohmann::json::parse(text, nullptr, false);
    if (d.is_discarded() || !d.is_object()) throw std::runtime_error("test ad settings must be a JSON object");
    const auto number = [&d](const char* key, double& out) {
        if (!d.contains(key)) return;
        if (!d.at(key).is_number())
            throw std::runtime_error(std::string("test ad setting \"") + key + "\" needs a number");
        out = d.at(key).get<double>();
    };
    // Unknown names are refused before any value is read, so a misspelt setting cannot pass
    // unnoticed.
    for (const auto& [key, value] : d.items()) {
        static const char* known[] = {"initLatency",           "latency",       "fillRate", "sequence", "seed",
                                      "interstitialCountdown", "rewardedLength"};
        if (std::none_of(std::begin(known), std::end(known), [&key](const char* k) { return key == k; }))
            throw std::runtime_error("unknown test ad setting \"" + key + "\"");
    }
    number("initLatency", base.initLatency);
    number("latency", base.latency);
    number("fillRate", base.fillRate);
    number("interstitialCountdown", base.interstitialCountdown);
    number("rewardedLength", base.rewardedLength);
    if (d.contains("sequence")) {
        if (!d.at("sequence").is_string()) throw std::runtime_error("test ad setting \"sequence\" needs a text");
        base.sequence = d.at("sequence").get<std::string>();
    }
    if (d.contains("seed")) {
        // The parser marks 7 as unsigned but not -7 or 7.0, so those two are refused.
        if (!d.at("seed").is_number_unsigned())
            throw std::runtime_error("test ad setting \"seed\" needs a whole number");
        base.seed = d.at("seed").get<std::uint64_t>();
    }
    base.check();
    return base;
}

void TestAdNetworkSettings::check() const {
    const auto seconds = [](double v) { return std::isfinite(v) && v >= 0.0 && v <= 3600.0; };
    if (!seconds(initLatency) || !seconds(latency) || !seconds(interstitialCountdown) || !seconds(rewardedLength))
        throw std::runtime_error("test ad latencies and lengths are seconds from 0 to 3600");
    // NaN would pass both comparisons, so the finite test is what stops it.
    if (!std::isfinite(fillRate) || fillRate < 0.0 || fillRate > 1.0)
        throw std::runtime_error("the test ad fill rate lies between 0 and 1");
    // An empty sequence passes, and the fill rate then decides from the first request.
    if (sequence.find_first_not_of("ox") != std::string::npos)
        throw std::runtime_error("the test ad sequence holds only o (filled) and x (failed)");
}

// Pictures have their own generator, seeded one higher, so drawing artwork never shifts the run of
// fills. The settings are checked before the callback is registered, so a throw leaves nothing
// behind in the engine.
TestAdNetwork::TestAdNetwork(engine::Engine& engine, TestAdNetworkSettings settings)
    : engine_(engine), settings_(std::move(settings)), random_(settings_.seed), artwork_(settings_.seed + 1) {
    settings_.check();
    frameCallback_ = engine_.addFrameCallback([this] {
        // Built in the first frame, once the interface components are known to the scene loader, so that no
        // ad's first frame pays for it; the next ad's artwork is readied in the frames of play after.
        if (!view_) view();
        else if (!showing_) artwork_.warm(engine_.resources());
        prepareBackdrop();
        frame();
    });
}

// The frame callback and the timers hold this object's address, so both are withdrawn before it
// goes. If an ad is still up, the game gets its time scale back.
TestAdNetwork::~TestAdNetwork() {
    engine_.removeFrameCallback(frameCallback_);
    for (int handle : timers_) engine_.timers().cancel(handle);
    if (showing_) engine_.clock().setTimeScale(resumeTimeScale_);
}

TestAdView& TestAdNetwork::view() {
    if (!view_) {
        view_ = std::make_unique<TestAdView>(engine_);
        view_->onClose = [this] { closeFullScreen(); };
        view_->onClick = [this] { clickFullScreen(); };
        view_->onViewClick = [this](AdFormat format) { clickView(format); };
    }
    return *view_;
}

// Until this timer fires, load requests are answered as failures.
void TestAdNetwork::initialize(std::function<void()> initialized) {
    schedule(settings_.initLatency, [this, initialized = std::move(initialized)] {
        initialized_ = true;
        if (initialized) initialized();
    });
}

void TestAdNetwork::subscribe(AdFormat format, AdEvents events) { handlers_[format] = std::move(events); }

const AdEvents* TestAdNetwork::events(AdFormat format) const {
    const auto it = handlers_.find(format);
    return it == handlers_.end() ? nullptr : &it->second;
}

AdInfo TestAdNetwork::info(AdFormat format, const std::string& adUnit, double revenue) const {
    return {networkName, adUnit, engine::adFormatName(format), revenue};
}

// The change is tried on a copy, so a rate out of range throws and leaves the current settings in
// force.
void TestAdNetwork::setFillRate(double fillRate) {
    TestAdNetworkSettings changed = settings_;
    changed.fillRate = fillRate;
    changed.check();
    settings_ = changed;
}

// Loads and views use up the same sequence. With "ox" the first request fills, the second fails,
// and from the third on chance decides; a rate of 0 then never fills.
bool TestAdNetwork::nextFill() {
    if (sequenceAt_ < settings_.sequence.size()) return settings_.sequence[sequenceAt_++] == 'o';
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
}

void TestAdNetwork::load(AdFormat format, const std::string& adUnit) {
    Slot& slot = slots_[{format, adUnit}];
    // A second request while one is under way is dropped without an event of its own; the first
    // one's answer serves both.
    if (slot.loading) return;
    slot.loading = true;
    ++loadRequests_;
    // The outcome is fixed at the request, so the sequence follows the order of asking. Before
    // initialisation nextFill is not called, and no letter is used up.
    const bool fill = initialized_ && nextFill();
    schedule(settings_.latency, [this, format, adUnit, fill] {
        Slot& s = slots_[{format, adUnit}];
        // The slot is settled before the handlers run, so a handler may ask for another load at
        // once.
        s.loading = false;
        s.ready = fill;
        const AdEvents* e = events(format);
        if (fill && e && e->loaded) e->loaded(adUnit, info(format, adUnit));
        if (!fill && e && e->loadFailed)
            e->loadFailed(adUnit, {204, initialized_ ? "No fill" : "The test network is not initialised"});
    });
}

bool TestAdNetwork::isReady(AdFormat format, const std::string& adUnit) const {
    const auto it = slots_.find({format, adUnit});
    return it != slots_.end() && it->second.ready;
}

// Banner and MRec are refused here, as they are shown through showView. The ready flag is cleared
// on success, so every further show needs a new load.
void TestAdNetwork::show(AdFormat format, const std::string& adUnit, const std::string&) {
    const AdEvents* e = events(format);
    const bool fullScreen = format != AdFormat::Banner && format != AdFormat::MRec;
    if (!fullScreen || showing_ || !isReady(format, adUnit)) {
        if (e && e->displayFailed)
            e->displayFailed(adUnit, {-1, showing_ ? "Another ad is showing" : "No ad is ready"}, info(format, adUnit));
        return;
    }
    slots_[{format, adUnit}].ready = false;
    showing_ = Showing{format, adUnit, engine_.clock().realTime()};
    // The scale must be saved before it is zeroed, or closing the ad would leave the game frozen.
    resumeTimeScale_ = engine_.clock().timeScale();
    engine_.clock().setTimeScale(0.0f);
    view().showFullScreen(format, nextArtwork());
    // Sets the countdown and close state now, before the game hears that the ad is displayed.
    frame();
    if (e && e->displayed) e->displayed(adUnit, info(format, adUnit));
    if (e && e->revenuePaid) e->revenuePaid(adUnit, info(format, adUnit, settings_.fullScreenRevenue));
}

bool TestAdNetwork::closeFullScreen() {
    if (!showing_) return false;
    const double shown = engine_.clock().realTime() - showing_->shownAt;
    // A rewarded ad may be closed early, at the cost of its reward. Others hold on: with a
    // countdown of 5, a close at 4.2 seconds is refused.
    if (showing_->format != AdFormat::Rewarded && shown < settings_.interstitialCountdown) return false;
    // Ending the ad clears showing_, so the details are copied for the event. The handler runs
    // last, with the clock restored, and can show another ad.
    const Showing ended = *showing_;
    endFullScreen();
    const AdEvents* e = events(ended.format);
    if (e && e->hidden) e->hidden(ended.adUnit, info(ended.format, ended.adUnit));
    return true;
}

bool TestAdNetwork::clickFullScreen() {
    if (!showing_) return false;
    const AdEvents* e = events(showing_->format);
    if (e && e->clicked) e->clicked(showing_->adUnit, info(showing_->format, showing_->adUnit));
    return true;
}

void TestAdNetwork::endFullScreen() {
    showing_.reset();
    view().hideFullScreen();
    engine_.clock().setTimeScale(resumeTimeScale_);
}

void TestAdNetwork::frame() {
    if (showing_) {
        // Game time stands still under the ad, whatever the table set before it was covered.
        if (engine_.clock().timeScale() != 0.0f) {
            // A scale other than zero was set by the game under the ad, so it becomes the one to
            // restore at the close.
            resumeTimeScale_ = engine_.clock().timeScale();
            engine_.clock().setTimeScale(0.0f);
        }
        const double shown = engine_.clock().realTime() - showing_->shownAt;
        const bool rewarded = showing_->format == AdFormat::Rewarded;
        const double length = rewarded ? settings_.rewardedLength : settings_.interstitialCountdown;
        // Rounding up shows whole seconds still to wait: of 5 seconds, 0.3 gone gives 5, 4.2 gone
        // gives 1, and 5 gone gives 0.
        const int left = static_cast<int>(std::ceil(length - shown));
        if (rewarded && !showing_->rewarded && shown >= length) {
            // Marked before the handler is called, so the reward is granted once per showing.
            showing_->rewarded = true;
            const AdEvents* e = events(AdFormat::Rewarded);
            if (e && e->rewardReceived) e->rewardReceived(showing_->adUnit, info(AdFormat::Rewarded, showing_->adUnit));
        }
        std::string countdown;
        if (left > 0) countdown = (rewarded ? "Reward in " : "Close in ") + std::to_string(left);
        else if (rewarded) countdown = "Reward granted";
        // A rewarded ad counts as closable throughout; another one does when its count reaches
        // zero, and its text is then empty. show has built the view by this point.
        view_->updateFullScreen(countdown, rewarded || left <= 0);
        // The keys belong to the ad: back closes it once it may be closed.
        if (engine_.backPressed()) closeFullScreen();
        // Runs even when back has just closed the ad, so the same press does not act on the game
        // beneath.
        engine_.consumeKeys();
    }
    const auto banner = views_.find(AdFormat::Banner);
    const auto mrec = views_.find(AdFormat::MRec);
    const bool bannerShown = banner != views_.end() && banner->second.shown;
    const bool mrecShown = mrec != views_.end() && mrec->second.shown;
    // With no view built and no strip or MRec to show, there is nothing to update and no reason to
    // build one yet.
    if (!view_ && !bannerShown && !mrecShown) return;
    // The strip is as high as the game reserves for it: ceil(h x d) + trunc(d), h = 120 on a tablet, else 60.
    const float d = engine_.device().dpi / 160.0f;
    // At 320 dpi d is 2, giving 120 + 2 = 122 pixels on a phone and 242 on a tablet. At 420 dpi d
    // is 2.625, and a phone gets 158 + 2 = 160.
    const int height = static_cast<int>(std::ceil((isTablet() ? 120.0f : 60.0f) * d)) + static_cast<int>(d);
    // Artwork is taken just when a view goes from hidden to shown, since each take uses up the
    // readied set. Two views appearing in one frame share it.
    const bool fresh = (bannerShown && !bannerOnScreen_) || (mrecShown && !mrecOnScreen_);
    const TestAdArtwork art = fresh ? nextArtwork() : TestAdArtwork{};
    bannerOnScreen_ = bannerShown;
    mrecOnScreen_ = mrecShown;
    view().setBanner(bannerShown, bannerShown ? banner->second.background : engine::Color{}, height, d, isTablet(),
                     art);
    view().setMRec(mrecShown, art);
}

void TestAdNetwork::prepareBackdrop() {
    // The full-screen ad covers the screen with its background; scaling that picture to the screen is the one
    // costly step of its first frame, so the frames of play do it once the faces are in, ahead of the ad.
    engine::Backend* backend = engine_.backend();
    const std::string& background = artwork_.next().background;
    if (!backend || showing_ || background.empty() || !artwork_.warmed(engine_.resources())) return;
    // Asked every frame: the copy is scaled a band a frame until it is whole.
    backend->prepareTexture(engine_.resources().texture(background), engine_.camera().pixelWidth(),
                            engine_.camera().pixelHeight());
}

TestAdArtwork TestAdNetwork::nextArtwork() { return artwork_.take(engine_.resources()); }

void TestAdNetwork::schedule(double seconds, std::function<void()> action) {
    auto& timers = engine_.timers();
    // Handles of timers that have fired are dropped here, so the list does not grow with every
    // request. Real time keeps latencies running while an ad holds the game clock at zero.
    std::erase_if(timers_, [&timers](int handle) { return !timers.isPending(handle); });
    timers_.push_back(timers.after(seconds, std::move(action), engine::TimeKind::Real));
}

// Creating a view again for the same format reuses its entry: unit, position and visibility are
// reset, while extras and background colour stay.
void TestAdNetwork::createView(AdFormat format, const std::string& adUnit, AdPosition position) {
    View& v = views_[format];
    v.adUnit = adUnit;
    v.position = position;
    v.shown = false;
    // A view is filled as soon as it exists; its impressions are paid when it shows.
    schedule(settings_.latency, [this, format, adUnit] {
        const AdEvents* e = events(format);
        // If the format has no view by the time the answer is due, nothing is reported and no
        // letter of the sequence is spent.
        if (!views_.count(format)) return;
        if (nextFill()) {
            if (e && e->loaded) e->loaded(adUnit, info(format, adUnit));
        } else if (e && e->loadFailed) {
            e->loadFailed(adUnit, {204, "No fill"});
        }
    });
}

void TestAdNetwork::setViewExtraParameter(AdFormat format, const std::string&, const std::string& key,
                                          const std::string& value) {
    // The entry is made if it does not exist, so parameters may be set before createView, which
    // keeps them.
    views_[format].extras[key] = value;
}

void TestAdNetwork::setViewBackgroundColor(AdFormat format, const std::string&, engine::Color color) {
    views_[format].background = color;
}

void TestAdNetwork::showView(AdFormat format, const std::string& adUnit) {
    const auto it = views_.find(format);
    // A unit other than the one the format's view was created with is ignored.
    if (it == views_.end() || it->second.adUnit != adUnit) return;
    const bool wasShown = it->second.shown;
    it->second.shown = true;
    frame();
    const AdEvents* e = events(format);
    // Revenue is paid on the change from hidden to shown; showing a visible view again pays
    // nothing.
    if (!wasShown && e && e->revenuePaid) e->revenuePaid(adUnit, info(format, adUnit, settings_.viewRevenue));
}

void TestAdNetwork::hideView(AdFormat format, const std::string& adUnit) {
    const auto it = views_.find(format);
    if (it == views_.end() || it->second.adUnit != adUnit) return;
    it->second.shown = false;
    frame();
}

void TestAdNetwork::destroyView(AdFormat format, const std::string& adUnit) {
    // Hiding comes first because it runs a frame that takes the view off the screen while its
    // entry still exists.
    hideView(format, adUnit);
    views_.erase(format);
}

bool TestAdNetwork::viewShowing(AdFormat format) const {
    const auto it = views_.find(format);
    return it != views_.end() && it->second.shown;
}

std::string TestAdNetwork::viewExtraParameter(AdFormat format, const std::string& key) const {
    const auto it = views_.find(format);
    // A missing view and a missing key both read as an empty text.
    if (it == views_.end()) return {};
    const auto extra = it->second.extras.find(key);
    return extra == it->second.extras.end() ? std::string{} : extra->second;
}

bool TestAdNetwork::clickView(AdFormat format) {
    const auto it = views_.find(format);
    if (it == views_.end() || !it->second.shown) return false;
    const AdEvents* e = events(format);
    if (e && e->clicked) e->clicked(it->second.adUnit, info(format, it->second.adUnit));
    return true;
}

// The shorter side decides, so turning the device changes nothing. 1600 by 2560 at 320 dpi gives
// 1600 / 2 = 800, a tablet; 1080 by 2400 at 420 dpi gives about 411, a phone. An unknown density
// of 0 counts as a phone and avoids the division.
bool TestAdNetwork::isTablet(int screenWidth, int screenHeight, float dpi) {
    const double d = dpi / 160.0;
    if (d <= 0.0) return false;
    return std::min(screenWidth, screenHeight) / d >= 600.0;
}

bool TestAdNetwork::isTablet() const {
    const auto& device = engine_.device();
    return isTablet(device.screenWidth, device.screenHeight, device.dpi);
}

}  // namespace platform
