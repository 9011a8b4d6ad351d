// What the game needs of an ad-mediation service (the platform provides one): start-up, loading and showing each ad
// format, the banner and the medium rectangle, and the events each format reports. Every event arrives on the main
// thread.
#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec, AppOpen };

// The format's name as ad-information records and impression reports give it ("INTER", "BANNER", ...).
const char* adFormatName(AdFormat format);

// What the service tells about one ad: who filled it, for which unit, and what the impression earned.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    // US dollars.
    double revenue = 0.0;
};

struct AdError {
    int code = 0;
    std::string message;
};

// The events of one format; a handler left empty is not subscribed. `adUnit` names the ad unit of the event.
struct AdEvents {
    using InfoEvent = std::function<void(const std::string& adUnit, const AdInfo& info)>;
    using ErrorEvent = std::function<void(const std::string& adUnit, const AdError& error)>;
    InfoEvent loaded;
    ErrorEvent loadFailed;
    std::function<void(const std::string& adUnit, const AdError& error, const AdInfo& info)> displayFailed;
    InfoEvent displayed;
    InfoEvent clicked;
    InfoEvent hidden;
    InfoEvent rewardReceived;
    InfoEvent expanded;
    InfoEvent collapsed;
    InfoEvent revenuePaid;
};

enum class AdPosition { TopCenter, BottomCenter };

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Starts the service; `initialized` runs once it is ready to load ads.
    virtual void initialize(std::function<void()> initialized) = 0;
    // Replaces the handlers of `format`.
    virtual void subscribe(AdFormat format, AdEvents events) = 0;

    // Full-screen formats. `placement` is passed by rewarded interstitials only.
    virtual void load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void show(AdFormat format, const std::string& adUnit, const std::string& placement = {}) = 0;

    // Views: the banner and the medium rectangle (MRec) stay on screen until hidden.
    virtual void createView(AdFormat format, const std::string& adUnit, AdPosition position) = 0;
    virtual void setViewExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                       const std::string& value) = 0;
    virtual void setViewBackgroundColor(AdFormat format, const std::string& adUnit, Color color) = 0;
    virtual void showView(AdFormat format, const std::string& adUnit) = 0;
    virtual void hideView(AdFormat format, const std::string& adUnit) = 0;
    virtual void destroyView(AdFormat format, const std::string& adUnit) = 0;

    // The service's own judgement of the device.
    virtual bool isTablet() const = 0;
};

}  // namespace engine
