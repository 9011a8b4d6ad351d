/*
 * Runs the online check as a chain of downloads, where each response handler either starts the
 * next download or ends the run. The version document sets the advertising flags and lists and
 * decides whether an update or a message document follows; that one fills the dialog and may name
 * a picture to fetch before the dialog opens. Failed downloads still lead to finish(), which marks
 * the check as done, while unreadable documents lead to stop(), which does not. The running flag
 * and the download number are shared by all the steps.
 */
#include "online/OnlineGameData.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"
#include "ui/PopupAnimation.h"

namespace online {

namespace {

using nlohmann::json;
using Banner = GameScript::BannerSource;
using Inter = GameScript::InterstitialSource;

// A document that is not what the check reads: not an object, a key missing, a value of another type.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lookup goes through find because the const operator[] of this JSON library must not be used
// with a missing key. Failures become a DocumentError, which the response handlers catch.
const json& member(const json& object, const std::string& key) {
    if (!object.is_object()) throw DocumentError("not a JSON object where \"" + key + "\" is read");
    const auto it = object.find(key);
    if (it == object.end()) throw DocumentError("no \"" + key + "\"");
    return *it;
}

// No conversion is made: 3 is accepted, while 3.0 and "3" are refused.
std::int64_t integer(const json& object, const std::string& key) {
    const json& value = member(object, key);
    if (!value.is_number_integer()) throw DocumentError("\"" + key + "\" is not an integer");
    return value.get<std::int64_t>();
}

std::string text(const json& object, const std::string& key) {
    const json& value = member(object, key);
    if (!value.is_string()) throw DocumentError("\"" + key + "\" is not a string");
    return value.get<std::string>();
}

std::vector<std::string> strings(const json& object, const std::string& key) {
    const json& value = member(object, key);
    if (!value.is_array()) throw DocumentError("\"" + key + "\" is not an array");
    std::vector<std::string> out;
    for (const json& item : value) {
        if (!item.is_string()) throw DocumentError("\"" + key + "\" holds something other than a string");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// The text of a per-language object for the chosen code.
std::string translated(const json& doc, const std::string& key, const std::string& code) {
    return text(member(doc, key), code);
}

// Keeps the order and any duplicates of the document and drops unknown names without an error.
// With admob disabled, the names admob, other, amazon give a list with amazon alone.
std::vector<Banner> bannerSources(const std::vector<std::string>& names, bool admobEnabled) {
    std::vector<Banner> out;
    for (const std::string& name : names) {
        if (name == "mopub") out.push_back(Banner::mopub);
        else if (name == "admob" && admobEnabled) out.push_back(Banner::admob);
        else if (name == "amazon") out.push_back(Banner::amazon);
        else if (name == "heyzap") out.push_back(Banner::heyzap);
    }
    return out;
}

// Follows the same rules as bannerSources, with two more names that exist for interstitials.
std::vector<Inter> interstitialSources(const std::vector<std::string>& names, bool admobEnabled) {
    std::vector<Inter> out;
    for (const std::string& name : names) {
        if (name == "mopub") out.push_back(Inter::mopub);
        else if (name == "admob" && admobEnabled) out.push_back(Inter::admob);
        else if (name == "amazon") out.push_back(Inter::amazon);
        else if (name == "heyzap") out.push_back(Inter::heyzap);
        else if (name == "chartboost") out.push_back(Inter::chartboost);
        else if (name == "adcolony") out.push_back(Inter::adcolony);
    }
    return out;
}

// Library exceptions are turned into DocumentError because the response handlers catch no other
// type.
json parse(const engine::WebResponse& response) {
    try {
        return json::parse(response.body);
    } catch (const json::exception& e) {
        throw DocumentError(std::string("not JSON: ") + e.what());
    }
}

}  // namespace

OnlineGameData::OnlineGameData(GameScript& game, engine::Engine& engine, std::string baseAddress, DownloadLimits limits)
    : game_(game), engine_(engine), baseAddress_(std::move(baseAddress)), limits_(limits) {
    // The document paths are appended directly, so a missing final slash is added here; an empty
    // address stays empty and is refused when the check starts.
    if (!baseAddress_.empty() && baseAddress_.back() != '/') baseAddress_ += '/';
}

OnlineGameData::~OnlineGameData() {
    // The pending callback holds a pointer to this object, so it must not outlive it.
    if (download_) engine_.web().cancel(download_);
}

std::string OnlineGameData::documentAddress(const char* name) const {
    return baseAddress_ + "gamedata/velmora/" + "live" + name;
}

std::string OnlineGameData::documentLanguage(const std::string& systemLanguage) {
    if (systemLanguage.empty()) return "en";
    // The first two characters decide, in lower case as listed: "fr-CA" gives "fr", while "pt-BR"
    // and "FR" give "en".
    const std::string code = systemLanguage.substr(0, 2);
    for (const char* known : {"en", "fr", "de", "it", "es"})
        if (code == known) return code;
    return "en";
}

void OnlineGameData::loadOnlineGameData() {
    if (running_) return;
    // This refusal comes before the running flag is set and does not go through finish(), so
    // onlineGameDataDone keeps its value.
    if (!engine::isWebAddress(baseAddress_)) {
        engine::log::warning("The game data address is not an http or https address; no online check: " + baseAddress_);
        return;
    }
    running_ = true;
    currentVersion_ = GameScript::GetVersionCode();
    tmpBannerSourceList_.clear();
    tmpInterstitialSourceCascade_.clear();
    tmpInterstitialLoadingCascade_.clear();
    jsonFileForData_ = updateAddress();
    jsonFileForMessageData_ = messageAddress();
    download(versionAddress(), limits_.documentBytes, limits_.documentSeconds, &OnlineGameData::versionArrived);
}

int OnlineGameData::download(const std::string& url, std::size_t maxBytes, double seconds,
                             void (OnlineGameData::*next)(const engine::WebResponse&)) {
    engine::WebRequest request;
    request.url = url;
    request.maxBytes = maxBytes;
    request.connectTimeoutSeconds = limits_.connectSeconds;
    request.totalTimeoutSeconds = seconds;
    download_ = engine_.web().get(request, [this, next](const engine::WebResponse& response) {
        // The number is cleared before the handler runs, because the handler may start another
        // download and store its number here; clearing afterwards would lose it, and finish()
        // could no longer cancel it.
        download_ = 0;
        (this->*next)(response);
    });
    return download_;
}

void OnlineGameData::versionArrived(const engine::WebResponse& response) {
    // A failed transfer counts as having no internet, yet the run still finishes, so the game sees
    // the check as done.
    if (!response.ok) {
        engine::log::warning("WWWVERSION ERROR");
        engine::log::info(versionAddress() + ": " + response.error);
        game_.hasInternet = false;
        game_.switchBannerToTheFirstOne();
        finish();
        return;
    }
    try {
        readVersionDocument(parse(response));
    } catch (const DocumentError& e) {
        stop("The version document " + versionAddress() + " is unusable: " + e.what());
    }
}

void OnlineGameData::readVersionDocument(const json& doc) {
    // All the members are read before anything in the game is changed, so a missing or mistyped
    // one throws while the flags and lists are still untouched.
    const std::int64_t version = integer(doc, "version");
    const std::int64_t message = integer(doc, "message");
    const std::int64_t admobForAmazon = integer(doc, "admobEnabledForAmazonDevices");
    const std::int64_t mopubSwitch = integer(doc, "mopubSwitchEnabled");
    // On systems not fit for mopub the lists come from separate keys, such as
    // "bannerCascadeOSInferieur16".
    const std::string suffix = game_.OSVersionOKForMopub ? "" : "OSInferieur16";
    const auto banners = strings(doc, "bannerCascade" + suffix);
    const auto inters = strings(doc, "interCascade" + suffix);
    const auto loading = strings(doc, "interLoadingCascade" + suffix);

    // This has to precede the lists, which leave admob out when it is disabled. The flag is only
    // ever cleared here, not set again by a later document.
    if (game_.isKindle() && admobForAmazon == 0) game_.admobEnabled = false;
    game_.mopubSwitchEnabled = mopubSwitch != 0;
    tmpBannerSourceList_ = bannerSources(banners, game_.admobEnabled);
    game_.switchBannerToTheFirstOne();
    tmpInterstitialSourceCascade_ = interstitialSources(inters, game_.admobEnabled);
    tmpInterstitialLoadingCascade_ = interstitialSources(loading, game_.admobEnabled);
    game_.loadInterstitials();

    // A newer version wins over a message: with version code 12, a document with version 13 and
    // message 1 fetches the update document alone. Both documents have the same layout, so one
    // handler serves them.
    if (currentVersion_ < version)
        download(jsonFileForData_, limits_.documentBytes, limits_.documentSeconds, &OnlineGameData::dataArrived);
    else if (message == 1)
        download(jsonFileForMessageData_, limits_.documentBytes, limits_.documentSeconds, &OnlineGameData::dataArrived);
    else finish();
}

void OnlineGameData::dataArrived(const engine::WebResponse& response) {
    if (!response.ok) {
        engine::log::warning("WWWDATA ERROR");
        engine::log::info("The update or message document: " + response.error);
        finish();
        return;
    }
    try {
        fillUpdatePopup(parse(response));
    } catch (const DocumentError& e) {
        stop(std::string("The update or message document is unusable: ") + e.what());
    }
}

// The texts are set as they are read, but the dialog opens only after the last field, so a
// document that fails halfway shows nothing.
void OnlineGameData::fillUpdatePopup(const json& doc) {
    const ui::LocalizationManager* localization = game_.localization;
    const std::string code = documentLanguage(localization ? localization->deviceLanguage().value_or("") : "");
    setPopupText("Title/Text", translated(doc, "title", code));
    setPopupText("Body/Text", translated(doc, "body", code));
    setPopupText("OK/Text", translated(doc, "button", code));
    game_.updateLink = text(doc, "link");
    // The image key must be present for the language; an empty string is how the document says
    // there is no picture.
    const std::string image = translated(doc, "image", code);
    if (image.empty()) {
        popup::setShown(game_.updatePopup ? game_.updatePopup->find("Body/Image") : nullptr, false);
        game_.showUpdatePopup();
        finish();
        return;
    }
    download(image, limits_.pictureBytes, limits_.pictureSeconds, &OnlineGameData::pictureArrived);
}

// The picture is optional: a failed download, a failed decoding or a missing backend is logged,
// and the dialog still opens with its texts.
void OnlineGameData::pictureArrived(const engine::WebResponse& response) {
    std::string error = response.error;
    std::unique_ptr<engine::Texture> picture;
    if (response.ok) {
        engine::Backend* backend = engine_.backend();
        // The counter gives each picture of this object its own name, such as
        // "Online/updatePicture1" and then "Online/updatePicture2".
        const std::string name = "Online/updatePicture" + std::to_string(++pictures_);
        if (backend) picture = backend->decodePicture(response.body, name, error);
        else error = "no screen to show pictures on";
    }
    if (!picture) {
        engine::log::warning("WWWIMG ERROR");
        engine::log::info("The update picture: " + error);
    } else if (engine::SceneObject* element = game_.updatePopup ? game_.updatePopup->find("Body/Image") : nullptr) {
        // The image receives just an address, so the texture is moved into the resource store;
        // left in the local pointer, it would be destroyed on return.
        if (auto* image = element->getComponent<engine::ui::Image>())
            image->setTexture(&engine_.resources().adopt(std::move(picture)));
    }
    game_.showUpdatePopup();
    finish();
}

// A missing dialog, element or text component is passed over, so the check can run without the
// dialog.
void OnlineGameData::setPopupText(const char* path, const std::string& value) {
    engine::SceneObject* element = game_.updatePopup ? game_.updatePopup->find(path) : nullptr;
    if (auto* label = element ? element->getComponent<engine::ui::Text>() : nullptr) label->setText(value);
}

// Normally no download is pending here, since the callback has cleared its number before the
// handler runs.
void OnlineGameData::finish() {
    if (download_) engine_.web().cancel(download_);
    download_ = 0;
    running_ = false;
    game_.onlineGameDataDone = true;
}

// Clearing the running flag lets a later call start a fresh run, while onlineGameDataDone stays
// unchanged.
void OnlineGameData::stop(const std::string& why) {
    engine::log::warning(why);
    running_ = false;
}

}  // namespace online
