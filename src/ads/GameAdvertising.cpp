// What the table asks of the advertising controller: the interstitial after a deal and the banner's height.
#include "ads/MaxMediationController.h"
#include "game/GameScript.h"

void GameScript::requestInterstitial() {
    if (auto* ads = MaxMediationController::instance()) ads->ShowInterstitial();
}

int GameScript::bannerHeightInPixel(const engine::DeviceInfo& device) {
    return MaxMediationController::GetBannerHeightInPixel(device);
}
