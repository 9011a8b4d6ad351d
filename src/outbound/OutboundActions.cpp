// The ways out of the game: sharing, the contact mail, the rules, privacy-policy and about pages, and the
// advertising identifier.
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScript.h"
#include "outbound/UrlText.h"

void GameScript::ShareIt() {
    // The cumulative Vegas score counts only while Vegas scoring is on; otherwise the standard
    // score is taken, whatever vegasCumulative says.
    int shared = score;
    if (vegasScoring) shared = vegasCumulative ? vegasScoreCumulative : vegasScore;
    engine::ShareSheet& sheet = engine_.shareSheet();
    sheet.clear();
    sheet.setAddress(SHARE_LINK);
    sheet.setTitle(text("SHARE_TITLE"));
    // The score enters the message only after a won game; at other times the general text is
    // shared.
    if (gameState == GameState::gamewon)
        sheet.setText(text("SHARE_I_GOT") + std::to_string(shared) + text("SHARE_SCORE"));
    else sheet.setText(text("SHARE_APP"));
    if (sheet.share()) showToast(text("SHARE_COPIED"), 2);
}

// For version code 12, system version 30 and model "ABC", the subject is "Velmora - Contact us [12
// | G | 30 | ABC]".
std::string GameScript::contactSubject() const {
    return "Velmora - Contact us [" + std::to_string(GetVersionCode()) + " | G | " + std::to_string(OSVersion) + " | " +
           engine_.device().model + "]";
}

void GameScript::ContactUs() {
    // The subject is encoded so that any character of a device name reaches the mail program as written.
    engine_.urls().open("mailto:" + outboundLinks.supportAddress +
                        "?subject=" + outbound::percentEncode(contactSubject()));
}

// The name is appended without a separator, so pagesAddress has to bring its own final slash.
void GameScript::openPage(const char* name) { engine_.urls().open(outboundLinks.pagesAddress + name); }

void GameScript::Rules() { openPage("rules.html"); }

void GameScript::goToPrivacyPolicy() { openPage("privacy_policy.html"); }

void GameScript::goToAbout() { openPage("about.html"); }

// Tries the device setting first and marks its value with the prefix "Amazon - ", then the
// service's identifier, which is returned bare. A device with only the service therefore logs the
// first error and still gets an identifier; "-1" means neither had one.
std::string GameScript::getGAID() const {
    const engine::DeviceInfo& device = engine_.device();
    if (!device.advertisingIdSetting.empty()) return "Amazon - " + device.advertisingIdSetting;
    engine::log::error(
        "An error occurred during getGAID for Amazon Android : the secure setting \"advertising_id\" "
        "has no value on this device");
    if (!device.advertisingIdService.empty()) return device.advertisingIdService;
    engine::log::error(
        "An error occurred during getGAID for Android with Google Ads : this device has no "
        "advertising-identifier service");
    return "-1";
}
