// The online check against a real HTTP server on the loopback interface: which documents are fetched, what the
// update dialog shows, the advertising lists, and what slow, oversized, broken or redirecting servers do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "http_server.h"
#include "online/OnlineGameData.h"
#include "services_fixture.h"
#include "temp_folder.h"

namespace {

using nlohmann::json;
using Banner = GameScript::BannerSource;
using Inter = GameScript::InterstitialSource;

// Paths as the server records them, with a leading slash. Full addresses are made as base() +
// "picture.png" without one, because base() already ends in a slash.
const std::string versionPath = "/gamedata/velmora/live/gp_version_live.json";
const std::string updatePath = "/gamedata/velmora/live/gp_update_data_live.json";
const std::string messagePath = "/gamedata/velmora/live/gp_message_data_live.json";
const std::string picturePath = "/picture.png";

// Both switches are on, so a test that expects one off has to change it. The JSON library turns a
// braced list into an object only when each element is a pair starting with a string, so {"admob",
// "mopub"} becomes an array while the outer list becomes an object.
json versionDocument(int version, int message) {
    return {{"version", version},
            {"message", message},
            {"admobEnabledForAmazonDevices", 1},
            {"mopubSwitchEnabled", 1},
            {"bannerCascade", {"admob", "mopub"}},
            {"interCascade", {"chartboost", "admob"}},
            {"interLoadingCascade", {"adcolony"}}};
}

// English stays plain and the other texts begin with their language code, so a text on screen
// tells which entry was chosen.
json perLanguage(const std::string& english) {
    return {{"en", english},
            {"fr", "fr " + english},
            {"de", "de " + english},
            {"it", "it " + english},
            {"es", "es " + english}};
}

json dataDocument(const std::string& kind, const std::string& image = "") {
    json doc{{"title", perLanguage(kind + " title")},
             {"body", perLanguage(kind + " body")},
             {"button", perLanguage(kind + " button")},
             {"link", "https://example.org/" + kind}};
    doc["image"] = {{"en", image}, {"fr", image}, {"de", image}, {"it", image}, {"es", image}};
    return doc;
}

// Opened as binary so that picture bytes pass unchanged. A file that cannot be opened gives an
// empty string, which callers that depend on the content have to check.
std::string fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class OnlineTest : public ServicesTest {
protected:
    void serveJson(const std::string& path, const json& doc) { server.serve(path, {doc.dump()}); }
    // Runs a whole check with these limits; false when it has not ended within ten seconds.
    bool check(online::DownloadLimits limits = {}) {
        // A new checker is made for each run, so its lists start afresh. It works on the current
        // *game and *engine, so a test that calls start() must do so before this.
        online = std::make_unique<online::OnlineGameData>(*game, *engine, server.base(), limits);
        online->loadOnlineGameData();
        return runUntil([this] { return !online->running(); });
    }
    // Asks for both the game's own state and the visible element, since either could change
    // without the other.
    bool updateShown() const { return game->currentPopup == GameScript::Popup::update && shown(game->updatePopup); }
    // Returns what was logged while the action ran. An ASSERT inside the action leaves just that
    // lambda, so the test continues with the checks after it.
    std::string logOf(const std::function<void()>& action) {
        engine::log::Capture captured;
        action();
        return captured.text();
    }
    void TearDown() override {
        // The checker was built on *game and *engine, so it is destroyed before the base fixture
        // takes its turn.
        online.reset();
        ServicesTest::TearDown();
    }

    // Declared before `online`, so it is destroyed after it. Tests that loop over cases use a
    // local server instead, because served documents and recorded requests would otherwise carry
    // over.
    LoopbackServer server;
    std::unique_ptr<online::OnlineGameData> online;
};

TEST_F(OnlineTest, DocumentsLieUnderTheBaseAddress) {
    // This base has no final slash and the expected addresses show one added. The addresses are
    // known from construction alone; nothing is fetched.
    online::OnlineGameData check(*game, *engine, "https://example.org/base");
    EXPECT_EQ(check.versionAddress(), "https://example.org/base/gamedata/velmora/live/gp_version_live.json");
    EXPECT_EQ(check.updateAddress(), "https://example.org/base/gamedata/velmora/live/gp_update_data_live.json");
    EXPECT_EQ(check.messageAddress(), "https://example.org/base/gamedata/velmora/live/gp_message_data_live.json");
}

TEST_F(OnlineTest, AnUnreachableServerIsNoInternetAndNoDialog) {
    // Nothing listens on port 1 of the loopback interface.
    online = std::make_unique<online::OnlineGameData>(*game, *engine, "http://127.0.0.1:1/");
    const std::string log = logOf([this] {
        online->loadOnlineGameData();
        ASSERT_TRUE(runUntil([this] { return !online->running(); }));
    });
    EXPECT_NE(log.find("WWWVERSION ERROR"), std::string::npos);
    EXPECT_FALSE(game->hasInternet);
    // A check that could not reach the server still counts as done. An unusable document, in
    // contrast, leaves this flag false.
    EXPECT_TRUE(game->onlineGameDataDone);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
}

TEST_F(OnlineTest, TheVersionAndMessageDecideTheSecondDocument) {
    struct Case {
        int version;
        int message;
        std::vector<std::string> fetched;
        std::string shownTitle;
    };
    // 17065 leads to the update document whatever the message number is. 17064 with message 1
    // leads to the message document, and with 0 to nothing more. 17063 with message 2 also stops
    // after the first document.
    const std::vector<Case> cases{
        {17064, 0, {versionPath}, ""},
        {17063, 1 + 1, {versionPath}, ""},
        {17065, 1, {versionPath, updatePath}, "update title"},
        {17065, 0, {versionPath, updatePath}, "update title"},
        {17064, 1, {versionPath, messagePath}, "message title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " / " + std::to_string(c.message));
        LoopbackServer fresh;
        fresh.serve(versionPath, {versionDocument(c.version, c.message).dump()});
        fresh.serve(updatePath, {dataDocument("update").dump()});
        fresh.serve(messagePath, {dataDocument("message").dump()});
        // start() comes before the checker is made, which is then given the game and engine of
        // this case.
        start({"en_US.UTF-8"});
        online = std::make_unique<online::OnlineGameData>(*game, *engine, fresh.base());
        online->loadOnlineGameData();
        ASSERT_TRUE(runUntil([this] { return !online->running(); }));
        // Compares the whole list in order, so an extra, repeated or early request fails as well
        // as a lacking one.
        EXPECT_EQ(fresh.requested(), c.fetched);
        EXPECT_TRUE(game->onlineGameDataDone);
        // The dialog must be open exactly when a title is expected; the message document uses the
        // same dialog as the update.
        EXPECT_EQ(updateShown(), !c.shownTitle.empty());
        if (!c.shownTitle.empty()) {
            EXPECT_EQ(textOf("updatePopup/Title/Text"), c.shownTitle);
        }
        // Ends the checker while its server still exists and before start() is called for the next
        // case.
        online.reset();
    }
}

TEST_F(OnlineTest, TheUpdateDialogShowsTheTextsOfThePlayersLanguageElseEnglish) {
    // The documents hold en, fr, de, it and es. Portuguese is not among them and "C" names no
    // language, so both must end with the plain English texts.
    for (const auto& [language, title] : std::vector<std::pair<std::string, std::string>>{
             {"fr_FR.UTF-8", "fr update title"}, {"pt_BR.UTF-8", "update title"}, {"C", "update title"}}) {
        SCOPED_TRACE(language);
        LoopbackServer fresh;
        fresh.serve(versionPath, {versionDocument(17065, 0).dump()});
        fresh.serve(updatePath, {dataDocument("update").dump()});
        start({language});
        online = std::make_unique<online::OnlineGameData>(*game, *engine, fresh.base());
        online->loadOnlineGameData();
        ASSERT_TRUE(runUntil([this] { return !online->running(); }));
        EXPECT_EQ(textOf("updatePopup/Title/Text"), title);
        // Derives the language mark from the expected title: "fr update title" has 15 characters
        // and "update title" 12, so the first 3, "fr ", remain. For English nothing remains.
        const std::string prefix = title.substr(0, title.size() - std::string("update title").size());
        EXPECT_EQ(textOf("updatePopup/Body/Text"), prefix + "update body");
        EXPECT_EQ(textOf("updatePopup/OK/Text"), prefix + "update button");
        EXPECT_EQ(game->updateLink, "https://example.org/update");
        online.reset();
    }
}

TEST_F(OnlineTest, WithoutAPictureTheDialogOpensWithoutItsPictureElement) {
    serveJson(versionPath, versionDocument(17065, 0));
    serveJson(updatePath, dataDocument("update"));
    ASSERT_TRUE(check());
    EXPECT_TRUE(updateShown());
    EXPECT_FALSE(shown(element("updatePopup/Body/Image")));
    // Two requests are the version and update documents, so no picture was asked for.
    EXPECT_EQ(server.requested().size(), 2u);
}

TEST_F(OnlineTest, ThePictureOfTheDocumentIsShownWhole) {
    const std::string png = fileBytes(std::string(SOLITAIRE_ASSET_DIR) + "/Textures/Previews/background1.png");
    ASSERT_FALSE(png.empty());
    serveJson(versionPath, versionDocument(17065, 0));
    serveJson(updatePath, dataDocument("update", server.base() + "picture.png"));
    server.serve(picturePath, {png, 200, "image/png"});
    ASSERT_TRUE(check());
    EXPECT_TRUE(updateShown());
    const auto* image = element("updatePopup/Body/Image")->getComponent<engine::ui::Image>();
    ASSERT_NE(image->texture(), nullptr);
    // The texture carries a made-up name rather than the address it was fetched from, so code that
    // looks at paths must not take it for an asset file.
    EXPECT_EQ(image->texture()->path(), "Online/updatePicture1");
    EXPECT_EQ(image->texture()->width(), 320);
    EXPECT_TRUE(shown(element("updatePopup/Body/Image")));
}

TEST_F(OnlineTest, APictureThatCannotBeShownStillOpensTheDialog) {
    // The length is given because the text contains zero bytes; without it the string would end
    // after the eight bytes of the signature. The two size fields, 00 01 86 A0, are 100000 each,
    // so about 2 KB claim ten thousand million pixels.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    const std::vector<std::pair<std::string, LoopbackServer::Document>> pictures{
        {"not a picture", {"<html>surprise</html>", 200, "image/png"}},
        {"a header claiming 100000 x 100000 pixels", {huge + std::string(2000, '\0'), 200, "image/png"}},
        {"missing", {"", 404}},
        {"larger than the picture limit", {std::string(5 * 1024 * 1024, 'x'), 200, "image/png"}},
    };
    for (const auto& [what, document] : pictures) {
        SCOPED_TRACE(what);
        LoopbackServer fresh;
        fresh.serve(versionPath, {versionDocument(17065, 0).dump()});
        // The picture's address must name this case's own server, whose base is known once it has
        // been made.
        fresh.serve(updatePath, {dataDocument("update", fresh.base() + "picture.png").dump()});
        fresh.serve(picturePath, document);
        start({"en_US.UTF-8"});
        const auto* image = element("updatePopup/Body/Image")->getComponent<engine::ui::Image>();
        // Remembered to show that a failed picture leaves the element's texture as it was, neither
        // cleared nor replaced by a partial one.
        const engine::Texture* before = image->texture();
        online = std::make_unique<online::OnlineGameData>(*game, *engine, fresh.base());
        const std::string log = logOf([this] {
            online->loadOnlineGameData();
            ASSERT_TRUE(runUntil([this] { return !online->running(); }));
        });
        EXPECT_NE(log.find("WWWIMG ERROR"), std::string::npos);
        // The picture is optional: its failure is logged, and the dialog with its texts opens all
        // the same.
        EXPECT_TRUE(updateShown());
        EXPECT_EQ(image->texture(), before);
        EXPECT_TRUE(game->onlineGameDataDone);
        online.reset();
    }
}

TEST_F(OnlineTest, AnOpenDialogKeepsTheUpdateDialogClosedButItsTextsAreFilled) {
    serveJson(versionPath, versionDocument(17064, 1));
    serveJson(messagePath, dataDocument("message"));
    // Opened before the check begins, so the document arrives while another dialog is up. The
    // texts are filled regardless, but the current dialog is neither replaced nor covered.
    game->showSettingsPopup();
    ASSERT_TRUE(check());
    EXPECT_EQ(game->currentPopup, GameScript::Popup::settings);
    EXPECT_FALSE(shown(game->updatePopup));
    EXPECT_EQ(textOf("updatePopup/Title/Text"), "message title");
    EXPECT_TRUE(game->onlineGameDataDone);
}

TEST_F(OnlineTest, HintModeKeepsTheUpdateDialogClosed) {
    // The same call is made twice and just the flag differs, so the first refusal is due to hint
    // mode.
    game->hintModeOn = true;
    game->showUpdatePopup();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    game->hintModeOn = false;
    game->showUpdatePopup();
    EXPECT_TRUE(updateShown());
    // The open dialog stops game time; closing it through the confirm button sets the scale back
    // to 1.
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
}

TEST_F(OnlineTest, TheAdvertisingListsFollowTheDocumentAndTheAmazonSwitch) {
    json doc = versionDocument(17064, 0);
    doc["admobEnabledForAmazonDevices"] = 0;
    doc["mopubSwitchEnabled"] = 0;
    // With the Amazon switch at 0, "admob" is dropped, and "unknown" matches no source, which
    // leaves heyzap and mopub in the document's order. mopub stays in the list although its own
    // switch is off.
    doc["bannerCascade"] = {"heyzap", "admob", "unknown", "mopub"};
    // "admob" goes here too, and of the two spellings of amazon a single entry remains, after
    // chartboost.
    doc["interCascade"] = {"admob", "chartboost", "Amazon", "amazon"};
    doc["interLoadingCascade"] = {"adcolony", "heyzap"};
    serveJson(versionPath, doc);
    start({"en_US.UTF-8"}, "KFTRWI");
    // Both values differ from what the check must leave behind, so the test sees them being set.
    // An index of 4 would also lie outside the new list of two.
    game->interLoadingIndex = 4;
    game->mopubSwitchEnabled = true;
    ASSERT_TRUE(check());
    EXPECT_FALSE(game->admobEnabled);
    EXPECT_FALSE(game->mopubSwitchEnabled);
    EXPECT_EQ(online->tmpBannerSourceList(), (std::vector<Banner>{Banner::heyzap, Banner::mopub}));
    EXPECT_EQ(online->tmpInterstitialSourceCascade(), (std::vector<Inter>{Inter::chartboost, Inter::amazon}));
    EXPECT_EQ(online->tmpInterstitialLoadingCascade(), (std::vector<Inter>{Inter::adcolony, Inter::heyzap}));
    EXPECT_EQ(game->interLoadingIndex, 0);
}

TEST_F(OnlineTest, OldSystemsReadTheirOwnAdvertisingLists) {
    json doc = versionDocument(17064, 0);
    doc["bannerCascadeOSInferieur16"] = {"amazon"};
    // An explicit array, because an empty pair of braces would give null in this library. An empty
    // list is accepted and yields no sources.
    doc["interCascadeOSInferieur16"] = json::array();
    doc["interLoadingCascadeOSInferieur16"] = {"mopub"};
    serveJson(versionPath, doc);
    // This flag selects the keys ending in OSInferieur16. The usual lists are still in the
    // document with other names, so reading the wrong ones would show in the results.
    game->OSVersionOKForMopub = false;
    ASSERT_TRUE(check());
    EXPECT_EQ(online->tmpBannerSourceList(), (std::vector<Banner>{Banner::amazon}));
    EXPECT_TRUE(online->tmpInterstitialSourceCascade().empty());
    EXPECT_TRUE(game->admobEnabled);
}

TEST_F(OnlineTest, AnUnusableDocumentStopsTheRunWhereItStands) {
    json missing = versionDocument(17065, 0);
    // The last of the lists is taken away, so the switches before it are present and valid. They
    // must still not be applied, as the mopubSwitchEnabled check below requires.
    missing.erase("interLoadingCascade");
    json wrongType = versionDocument(17065, 0);
    wrongType["version"] = "17065";
    json noLanguage = dataDocument("update");
    // The title keeps its English text. It is therefore already in the dialog when the body fails,
    // which the last check of the loop confirms.
    noLanguage["body"].erase("en");
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"not JSON", "{\"version\": 17065,", ""},
        {"not an object", "[17065]", ""},
        {"a key missing", missing.dump(), ""},
        {"a string for an integer", wrongType.dump(), ""},
        {"a text without the chosen language", versionDocument(17065, 0).dump(), noLanguage.dump()},
    };
    for (const auto& [what, version, update] : cases) {
        SCOPED_TRACE(what);
        LoopbackServer fresh;
        fresh.serve(versionPath, {version});
        if (!update.empty()) fresh.serve(updatePath, {update});
        start({"en_US.UTF-8"});
        // versionDocument carries a 1 for this switch, so starting from false shows whether the
        // document was applied.
        game->mopubSwitchEnabled = false;
        online = std::make_unique<online::OnlineGameData>(*game, *engine, fresh.base());
        online->loadOnlineGameData();
        ASSERT_TRUE(runUntil([this] { return !online->running(); }));
        // Stays false, unlike after a failed download, and hasInternet stays true because the
        // server did answer. Code that waits for the flag must allow for a run that ended without
        // it.
        EXPECT_FALSE(game->onlineGameDataDone);
        EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
        EXPECT_TRUE(game->hasInternet);
        // A document read to its end has set its flags before the update document failed.
        EXPECT_EQ(game->mopubSwitchEnabled, !update.empty());
        if (!update.empty()) {
            EXPECT_EQ(textOf("updatePopup/Title/Text"), "update title");
        }
        online.reset();
    }
}

TEST_F(OnlineTest, HostileServersCountAsFailedDownloads) {
    // The first body is well-formed JSON of more than 300 KB and the last is a valid empty object,
    // so it is the size and the status that make them fail, not the parsing.
    const std::vector<std::pair<std::string, LoopbackServer::Document>> cases{
        {"oversized document", {"{\"pad\": \"" + std::string(300 * 1024, ' ') + "\"}"}},
        {"redirect to a local file", LoopbackServer::Document::redirectTo("file:///etc/passwd")},
        {"server error", {"{}", 500}},
    };
    for (const auto& [what, document] : cases) {
        SCOPED_TRACE(what);
        LoopbackServer fresh;
        fresh.serve(versionPath, document);
        start({"en_US.UTF-8"});
        online = std::make_unique<online::OnlineGameData>(*game, *engine, fresh.base());
        const std::string log = logOf([this] {
            online->loadOnlineGameData();
            ASSERT_TRUE(runUntil([this] { return !online->running(); }));
        });
        EXPECT_NE(log.find("WWWVERSION ERROR"), std::string::npos);
        // A server that answers badly is treated like one that cannot be reached.
        EXPECT_FALSE(game->hasInternet);
        online.reset();
    }
}

TEST_F(OnlineTest, ASecondDocumentThatFailsEndsTheRunWithoutADialog) {
    // No update document is served, so the second request is the one that fails. The error has its
    // own log text, and the check still counts as done.
    serveJson(versionPath, versionDocument(17065, 0));
    const std::string log = logOf([this] { ASSERT_TRUE(check()); });
    EXPECT_NE(log.find("WWWDATA ERROR"), std::string::npos);
    EXPECT_TRUE(game->onlineGameDataDone);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
}

TEST_F(OnlineTest, FramesKeepComingWhileTheServerStalls) {
    LoopbackServer::Document slow{versionDocument(17064, 0).dump()};
    slow.delay = std::chrono::seconds(3);
    server.serve(versionPath, slow);
    online::DownloadLimits limits;
    // The limit of one second is well below the server's three, so the check must give up by
    // itself before an answer arrives.
    limits.documentSeconds = 1.0;
    online = std::make_unique<online::OnlineGameData>(*game, *engine, server.base(), limits);
    online->loadOnlineGameData();
    // A frame that waited for the network would take the whole stall; these are paced at 60 per second.
    double longest = 0.0;
    int frames = 0;
    engine::log::Capture captured;
    const auto begin = std::chrono::steady_clock::now();
    // The loop is written out instead of using runUntil so that each frame can be timed. The five
    // seconds end it if the limit does not work, and the running() check then fails.
    while (online->running() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(5)) {
        const auto before = std::chrono::steady_clock::now();
        engine->runFrame(frame, false);
        // Times the frame alone and leaves out the pause after it. The longest frame counts, since
        // an average would hide a single stall.
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    const std::string log = captured.text();
    EXPECT_FALSE(online->running());
    // One second at about 16 ms a frame gives some 60 frames; half of that leaves room for a slow
    // machine. A frame that waited for the network would far exceed the quarter second allowed
    // next.
    EXPECT_GE(frames, 30);
    EXPECT_LT(longest, 0.25);
    EXPECT_NE(log.find("WWWVERSION ERROR"), std::string::npos);
}

TEST_F(OnlineTest, TheConfirmButtonOpensOnlyWebLinks) {
    // The second list is what must reach the browser: the https link as it stands, and nothing for
    // the other schemes or no link.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"https://example.org/new", {"https://example.org/new"}},
        {"", {}},
        {"file:///etc/passwd", {}},
        {"javascript:alert(1)", {}},
    };
    for (const auto& [link, opened] : cases) {
        SCOPED_TRACE(link);
        start({"en_US.UTF-8"});
        game->updateLink = link;
        game->showUpdatePopup();
        engine::log::Capture captured;
        game->goToLinkAndhideUpdatePopup();
        captured.text();
        EXPECT_EQ(openedUrls(), opened);
        // The dialog closes and time runs again in each case, including those where the link was
        // not opened.
        EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
        EXPECT_FALSE(shown(game->updatePopup));
        EXPECT_EQ(engine->clock().timeScale(), 1.0f);
    }
}

TEST_F(OnlineTest, TheBackKeyClosesTheUpdateDialog) {
    game->showUpdatePopup();
    // The event is queued and handled by the frame that follows, so the state cannot be checked
    // before runFrame.
    engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
    engine->runFrame(frame, false);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_FALSE(shown(game->updatePopup));
}

TEST_F(OnlineTest, OnlyWebAddressesAreServers) {
    // Three other schemes and a name without one. The last shows that no scheme is assumed.
    for (const char* base : {"file:///tmp/", "ftp://example.org/", "gopher://x", "example.org"}) {
        online = std::make_unique<online::OnlineGameData>(*game, *engine, base);
        engine::log::Capture captured;
        online->loadOnlineGameData();
        EXPECT_NE(captured.text().find("not an http or https address"), std::string::npos);
        // No frame has run since the call, so the address was refused at once, and the empty
        // transfer count shows that no request was begun.
        EXPECT_FALSE(online->running());
        EXPECT_EQ(engine->web().inFlight(), 0u);
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string. json::parse then throws, which fails the
// test.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built program as a separate process. The call that starts it blocks this thread until
// it ends, so the server has to answer from elsewhere in the meantime.
TEST(OnlineFlowTest, TheProgramShowsTheAnnouncementOfALocalServer) {
    LoopbackServer server;
    server.serve(versionPath, {versionDocument(17065, 0).dump()});
    server.serve(updatePath, {dataDocument("update", server.base() + "picture.png").dump()});
    server.serve(picturePath, {fileBytes(std::string(SOLITAIRE_ASSET_DIR) + "/Textures/Previews/background3.png"), 200,
                               "image/png"});
    const TempFolder temporary{"solitaire-online-flow"};
    const fs::path folder = temporary.path;
    fs::copy_file(fs::path(SOLITAIRE_TEST_DATA_DIR) / "flows" / "update_dialog.txt", folder / "script.txt");
    // Changes into the temporary folder first, so the relative names for data, script and output
    // lie there. The quotes keep paths with spaces whole. SOLITAIRE_BINARY must be a string
    // literal, as it is joined to its neighbours at compile time.
    const std::string command = "cd '" + folder.string() +
                                "' && '" SOLITAIRE_BINARY
                                "' --headless --seed 1 --data-dir data --script script.txt --game-data-url " +
                                server.base() + " > out.txt 2>&1";
    // Fatal, because the files read below exist only after a successful run. On failure the
    // program's own output is printed.
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(folder / "out.txt");
    // shown.json is the state with the dialog open, confirmed.json the state after it was
    // confirmed.
    const json shown = json::parse(readText(folder / "shown.json"));
    EXPECT_EQ(shown.at("currentPopup"), "update");
    EXPECT_NE(std::find(shown.at("dialogsShown").begin(), shown.at("dialogsShown").end(), "updatePopup"),
              shown.at("dialogsShown").end());
    EXPECT_TRUE(shown.at("services").at("online").at("onlineGameDataDone").get<bool>());
    // file_size throws for a file that does not exist, so this covers both a picture not written
    // and an empty one.
    EXPECT_TRUE(fs::file_size(folder / "update.png") > 0);
    const json confirmed = json::parse(readText(folder / "confirmed.json"));
    EXPECT_EQ(confirmed.at("currentPopup"), "none");
    // Compares the full list, so the link must have been opened exactly once and nothing else with
    // it.
    EXPECT_EQ(confirmed.at("services").at("openedUrls"), json::array({"https://example.org/update"}));
}

}  // namespace
