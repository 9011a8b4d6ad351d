// The online check: downloads the version document from the game-data server, records its advertising lists and,
// for a newer version or a message, fills and opens the update dialog. Runs on the main thread and moves on each
// time a download ends, so no frame waits for the network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/GameScript.h"

namespace engine {
class Engine;
struct WebResponse;
}  // namespace engine

namespace online {

// Limits that keep a slow or hostile server from hurting the game.
struct DownloadLimits {
    std::size_t documentBytes = 256 * 1024;
    std::size_t pictureBytes = 4 * 1024 * 1024;
    double connectSeconds = 5.0;
    double documentSeconds = 10.0;
    double pictureSeconds = 15.0;
};

class OnlineGameData {
public:
    // `baseAddress` is the server's, e.g. "https://example.org/" (the document paths follow it).
    OnlineGameData(GameScript& game, engine::Engine& engine, std::string baseAddress, DownloadLimits limits = {});
    ~OnlineGameData();
    OnlineGameData(const OnlineGameData&) = delete;
    OnlineGameData& operator=(const OnlineGameData&) = delete;

    // Starts the check. Ignored while a run is in progress; a base address that is not http or https is refused
    // with a log line.
    void loadOnlineGameData();
    bool running() const { return running_; }

    // The documents under the base address.
    std::string versionAddress() const { return documentAddress("/gp_version_live.json"); }
    std::string updateAddress() const { return documentAddress("/gp_update_data_live.json"); }
    std::string messageAddress() const { return documentAddress("/gp_message_data_live.json"); }

    // This run's advertising lists, in the document's order.
    const std::vector<GameScript::BannerSource>& tmpBannerSourceList() const { return tmpBannerSourceList_; }
    const std::vector<GameScript::InterstitialSource>& tmpInterstitialSourceCascade() const {
        return tmpInterstitialSourceCascade_;
    }
    const std::vector<GameScript::InterstitialSource>& tmpInterstitialLoadingCascade() const {
        return tmpInterstitialLoadingCascade_;
    }

    // The language code of the dialog texts: the player's language if it is en, fr, de, it or es, else "en".
    static std::string documentLanguage(const std::string& systemLanguage);

private:
    std::string documentAddress(const char* name) const;
    int download(const std::string& url, std::size_t maxBytes, double seconds,
                 void (OnlineGameData::*next)(const engine::WebResponse&));
    void versionArrived(const engine::WebResponse& response);
    void readVersionDocument(const nlohmann::json& doc);
    void dataArrived(const engine::WebResponse& response);
    void fillUpdatePopup(const nlohmann::json& doc);
    void pictureArrived(const engine::WebResponse& response);
    void setPopupText(const char* path, const std::string& value);
    void finish();
    // A document the run cannot read: it stops where it stands, without a dialog and without finishing.
    void stop(const std::string& why);

    GameScript& game_;
    engine::Engine& engine_;
    std::string baseAddress_;
    DownloadLimits limits_;
    bool running_ = false;
    int currentVersion_ = 0;
    std::string jsonFileForData_;
    std::string jsonFileForMessageData_;
    // The download in progress (wwwVersion, wwwData2 or wwwImg2); 0 when none.
    int download_ = 0;
    int pictures_ = 0;
    std::vector<GameScript::BannerSource> tmpBannerSourceList_;
    std::vector<GameScript::InterstitialSource> tmpInterstitialSourceCascade_;
    std::vector<GameScript::InterstitialSource> tmpInterstitialLoadingCascade_;
};

}  // namespace online
