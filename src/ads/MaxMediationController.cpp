#include "ads/MaxMediationController.h"

#include <algorithm>
#include <cmath>

#include "engine/DeviceInfo.h"

MaxMediationController& MaxMediationController::Instance() {
    static MaxMediationController controller;
    return controller;
}

bool MaxMediationController::isTablet(const engine::DeviceInfo& device) {
    const double d = device.dpi / 160.0;
    if (d <= 0.0) return false;
    return std::min(device.screenWidth, device.screenHeight) / d >= 600.0;
}

int MaxMediationController::GetBannerHeightInPixel(const engine::DeviceInfo& device) {
    const double d = device.dpi / 160.0;
    const double h = isTablet(device) ? 120.0 : 60.0;
    return static_cast<int>(std::ceil(h * d)) + static_cast<int>(d);
}

void MaxMediationController::ShowInterstitial(std::function<void()>, std::function<void(bool)>) {
    ++interstitialRequests_;
}
