// The advertising controller, one for the whole run: the banner's height and the interstitial request after a deal.
#pragma once

#include <functional>

namespace engine {
struct DeviceInfo;
}

class MaxMediationController {
public:
    static MaxMediationController& Instance();

    // Pixels the top banner takes: with d = dots per inch / 160 and h = 120 on a tablet, 60 otherwise,
    // ceil(h x d) + trunc(d).
    static int GetBannerHeightInPixel(const engine::DeviceInfo& device);
    // A tablet has a shortest screen side of at least 600 density-independent pixels.
    static bool isTablet(const engine::DeviceInfo& device);

    // Asked after every deal. No ad network is linked into this build yet, so no ad is ever ready:
    // nothing is shown and, as for a request without callbacks, nothing is called back.
    void ShowInterstitial(std::function<void()> onShown = {}, std::function<void(bool)> onClosed = {});

    int interstitialRequests() const { return interstitialRequests_; }

private:
    MaxMediationController() = default;
    int interstitialRequests_ = 0;
};
