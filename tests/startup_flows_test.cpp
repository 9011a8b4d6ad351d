// The start-up scenes and the advertising through the real program: the loading scene and the splash lead to the
// game scene, and deals in a row ask for interstitials that the built-in test network shows in the window, as the
// state dumps and the analytics log in the data folder tell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path flows = fs::path(SOLITAIRE_TEST_DATA_DIR) / "flows";

class StartupFlowTest : public ::testing::Test {
protected:
    fs::path play(const std::string& script, const std::string& options) {
        const fs::path folder = dir / script;
        fs::create_directories(folder);
        fs::copy_file(flows / (script + ".txt"), folder / "script.txt");
        const std::string command = "cd '" + folder.string() +
                                    "' && '" SOLITAIRE_BINARY
                                    "' --headless --seed 1 --data-dir data --script script.txt " +
                                    options + " > out.txt 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
        return folder;
    }

    const TempFolder temporary{"solitaire-startup-flows"};
    const fs::path dir = temporary.path;
};

json dump(const fs::path& folder, const std::string& name) {
    return json::parse(std::ifstream(folder / (name + ".json")));
}

// The dump's interface element at `path`: whether it is shown.
bool shown(const json& d, const std::string& path) {
    for (const json& e : d.at("interface"))
        if (e.at("path") == path) return e.at("shown").get<bool>();
    return false;
}

// Which cards each pile holds (slides already under way may still land while the ad is up).
json pileNames(const json& d) {
    json out = json::object();
    for (const auto& [pile, cards] : d.at("piles").items()) {
        json names = json::array();
        for (const json& c : cards) names.push_back(c.at("name"));
        out[pile] = names;
    }
    return out;
}

std::vector<std::string> analyticsNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::ifstream in(folder / "data/analytics.jsonl");
    for (std::string line; std::getline(in, line);) names.push_back(json::parse(line).at("name"));
    return names;
}

long countOf(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

constexpr const char* fullScreenAd = "TestAds/TestAdFullScreen";

TEST_F(StartupFlowTest, ThreeDealsAskForInterstitialsThatShowOnlyWhenLoadedAndOutsideTheGap) {
    const fs::path folder = play("interstitial_three_deals", "");
    EXPECT_TRUE(shown(dump(folder, "shown1"), fullScreenAd));
    EXPECT_TRUE(shown(dump(folder, "shown1"), "TestAds/TestAdBanner"));
    EXPECT_FALSE(shown(dump(folder, "closed1"), fullScreenAd));
    EXPECT_FALSE(shown(dump(folder, "refused2"), fullScreenAd));
    EXPECT_TRUE(shown(dump(folder, "shown3"), fullScreenAd));
    EXPECT_FALSE(shown(dump(folder, "closed3"), fullScreenAd));
    // The table under the ad stands still: the deal goes on only once the ad is closed.
    EXPECT_EQ(pileNames(dump(folder, "shown1")), pileNames(dump(folder, "closable1")));
    EXPECT_TRUE(shown(dump(folder, "closable1"), std::string(fullScreenAd) + "/Close"));
    const auto names = analyticsNames(folder);
    EXPECT_EQ(countOf(names, "ad_inter_call_show"), 2);
    EXPECT_EQ(countOf(names, "ad_inter_available"), 2);
    EXPECT_EQ(countOf(names, "ad_inter_diplayed"), 2);
    EXPECT_GE(countOf(names, "ad_impression"), 3);  // two interstitials and the banner
    for (const char* picture : {"banner.png", "interstitial1.png", "closable1.png", "interstitial3.png"})
        EXPECT_TRUE(fs::exists(folder / picture)) << picture;
}

TEST_F(StartupFlowTest, WithAdsOffNoInterstitialShows) {
    const fs::path folder = play("ads_off_three_deals", "--ads off");
    for (const char* name : {"deal1", "deal2", "deal3"}) EXPECT_FALSE(shown(dump(folder, name), fullScreenAd)) << name;
    const auto names = analyticsNames(folder);
    EXPECT_EQ(countOf(names, "ad_inter_diplayed"), 0);
    EXPECT_EQ(countOf(names, "ad_inter_available"), 3);  // each found one ready and left it unshown
}

TEST_F(StartupFlowTest, TheLoadingSceneLeadsToTheGameScene) {
    const fs::path folder = play("loading_to_game", "--start-scene loading");
    EXPECT_EQ(dump(folder, "loading").at("scene"), "Loading");
    const json game = dump(folder, "game");
    EXPECT_TRUE(game.at("scene") == "game");
    EXPECT_EQ(game.at("piles").at("PileDeck").size(), 24u);
}

TEST_F(StartupFlowTest, TheSplashFillsForSixSecondsThenOpensTheGame) {
    const fs::path folder = play("splash_to_game", "--start-scene splash");
    EXPECT_EQ(dump(folder, "half").at("scene"), "Splash");
    EXPECT_EQ(dump(folder, "game").at("scene"), "Game");
    EXPECT_EQ(countOf(analyticsNames(folder), "ad_app_open_call_show"), 0);
}

}  // namespace
