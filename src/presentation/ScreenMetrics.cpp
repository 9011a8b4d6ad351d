// The start-up metrics of the device and UpdateResolution: camera, card spacing and top space for the screen.
#include <cctype>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScript.h"
#include "persistence/PreferenceKeys.h"

namespace {

// The platform level is the number in the three characters after the first "-" ("... API-30 ..." gives 30).
bool readPlatformLevel(const std::string& description, int& level) {
    const auto dash = description.find('-');
    if (dash == std::string::npos) return false;
    // If the dash is the last character this is empty and stoi throws, which ends in false like
    // any other text without a number.
    const std::string digits = description.substr(dash + 1, 3);
    try {
        std::size_t used = 0;
        level = std::stoi(digits, &used);
        // Only spaces may follow the number: "28 " is accepted, "9 (" is not.
        for (std::size_t i = used; i < digits.size(); ++i)
            if (!std::isspace(static_cast<unsigned char>(digits[i]))) return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

GameScript::Screen GameScript::currentScreen() const {
    const auto& device = engine_.device();
    // The fallback size keeps the height above zero for the division in tableViewFor.
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return {1280, 720};
    return {device.screenWidth, device.screenHeight};
}

void GameScript::startUpMetrics() {
    // True from a width of 974 pixels up, as 128 times 7.604 is about 973.3.
    HDCards = static_cast<float>(currentScreen().width) / 7.604f > 128.0f;
    const auto& device = engine_.device();
    if (device.desktop) OSVersion = 16;
    else if (!readPlatformLevel(device.operatingSystem, OSVersion))
        engine::log::warning("No platform level in the system description \"" + device.operatingSystem + "\"");
    // One finger only: the engine follows a single pointer, which the drag rules rely on.
    auto& preferences = engine_.preferences();
    videoAdsDecount = persistence::preferences::videoAdsDecount.read(preferences);
    // Reading the fallback value means no count has been stored yet, so the starting count is used
    // and saved.
    if (videoAdsDecount == persistence::preferences::videoAdsDecount.fallback) {
        videoAdsDecount = persistence::preferences::videoAdsDecountStart;
        persistence::preferences::videoAdsDecount.write(preferences, videoAdsDecount);
    }
    dragThreshold = static_cast<int>(density * 10.0f);
    UpdateResolution();
    currentPopup = Popup::none;
    SetLocalizationAndMenuApparences();
}

// Wide screens keep the model's camera size and show more at the sides. Narrower ones enlarge it
// so that the visible width stays 2 * S0 * R: with R 1.5 and S0 5, an aspect of 0.75 gives size 10
// and a width of 15, the same as at aspect 1.5.
GameScript::TableView GameScript::tableViewFor(Screen screen) const {
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const float a = w / h;
    const float R = ratioModel;
    const float S0 = orthographicSizeLandscapeModel;
    TableView view{S0, {}, {}};
    // A reference into the result, so changing o below sets the camera size that is returned.
    float& o = view.orthographicSize;
    if (w > h && a >= R) {
        view.backgroundScale = {2.0f * o * a + 0.1f, 2.0f * o * a / R + 0.1f, 1.0f};
        // The background is taller than the view here. Moving it down by half the excess keeps its
        // top edge at the top of the view and lets the surplus fall below.
        view.backgroundPosition = {0.0f, -(2.0f * o * a / R - 2.0f * o) / 2.0f, 0.0f};
    } else if (w > h) {
        o = S0 / (a / R);
        view.backgroundScale = {2.0f * o * R + 0.1f, 2.0f * o + 0.1f, 1.0f};
    } else {
        o = S0 / (a / R);
        view.backgroundScale = {2.0f * o * R, 2.0f * o + 0.1f, 1.0f};
    }
    return view;
}

void GameScript::UpdateResolution() {
    const Screen screen = currentScreen();
    screenWidth = screen.width;
    screenHeight = screen.height;
    engine_.camera().setScreen(screen.width, screen.height);
    const TableView view = tableViewFor(screen);
    engine_.camera().setOrthographicSize(view.orthographicSize);
    if (backgroundTable) {
        backgroundTable->setLocalScale(view.backgroundScale);
        backgroundTable->setLocalPosition(view.backgroundPosition);
    }
    if (grayBackgroundForHint) grayBackgroundForHint->setLocalScale(view.backgroundScale);
}
