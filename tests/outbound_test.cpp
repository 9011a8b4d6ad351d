// The ways out of the game: the rate dialog over the win dialog and over settings, sharing, the contact mail,
// the shipped pages and the advertising identifier.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "outbound/UrlText.h"
#include "services_fixture.h"

namespace {

// Calls the game's outward-facing methods on a running engine and then reads what came of them:
// the addresses opened, the last share, the current popup and which objects are visible. Opened
// addresses add up within a test, so an empty list after a low rating and a single entry after a
// high one tell the two star paths apart. The dialog tests go in order, since the rate dialog
// returns to whichever dialog it was opened over. The remaining tests check the texts and
// addresses that are built from game state, preferences and the asset folder.
class OutboundTest : public ServicesTest {
protected:
    float backdropAlpha() const { return game->grayBackground->getComponent<engine::ui::Graphic>()->color().a; }
    bool starsShown() const { return shown(game->ratePopupStars); }
    bool thanksShown() const { return shown(game->ratePopupDone); }
    // The key only enters the engine's queue here; the frame run after it is what delivers it to
    // the game, so checks may follow the call directly.
    void back() {
        engine->pushEvent(engine::InputEvent::keyDown({engine::KeyPress::back}));
        engine->runFrame(frame, false);
    }
};

TEST_F(OutboundTest, TheStoreStarOverTheWinDialogReturnsToIt) {
    game->gameState = GameState::gamewon;
    game->showWinPopup();
    game->showRatePopup();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::rate);
    EXPECT_FALSE(shown(game->winPopup));
    EXPECT_TRUE(shown(game->ratePopup));
    EXPECT_TRUE(starsShown());
    EXPECT_FALSE(thanksShown());
    // The grey backdrop carries 0.44 alpha while the rate dialog stands over the win dialog and
    // must be back at 0 once the win dialog returns.
    EXPECT_FLOAT_EQ(backdropAlpha(), 0.44f);

    game->ShowRatePage();
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{"market://details?id=com.velmora.solitaire"}));
    EXPECT_EQ(game->currentPopup, GameScript::Popup::win);
    EXPECT_TRUE(shown(game->winPopup));
    EXPECT_FALSE(shown(game->ratePopup));
    EXPECT_FLOAT_EQ(backdropAlpha(), 0.0f);

    // Opened a second time, the dialog must start with the stars again, not with the thanks.
    game->showRatePopup();
    EXPECT_TRUE(starsShown());
    EXPECT_FALSE(thanksShown());
}

TEST_F(OutboundTest, ALowStarFromSettingsThanksAndTheBackKeyReturnsToSettings) {
    game->showSettingsPopup();
    game->showRatePopupFromSettings();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::rateFromSettings);
    EXPECT_FALSE(shown(game->settingsPopup));
    // A low rating stays inside the game: the thanks replace the stars in the same dialog and no
    // address is opened.
    game->RatedWithLittleStars();
    EXPECT_TRUE(thanksShown());
    EXPECT_FALSE(starsShown());
    EXPECT_TRUE(shown(game->ratePopup));
    EXPECT_TRUE(openedUrls().empty());
    back();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::settings);
    EXPECT_TRUE(shown(game->settingsPopup));
    EXPECT_FALSE(shown(game->ratePopup));
    // Back in settings the clock's time scale must still be 0; leaving the rate dialog alone may
    // not set game time going.
    EXPECT_EQ(engine->clock().timeScale(), 0.0f);
}

TEST_F(OutboundTest, TheStarButtonsOfTheDialogAreWired) {
    game->showSettingsPopup();
    game->showRatePopupFromSettings();
    run(0.5);
    const auto tapStar = [this](const std::string& star) {
        auto* button = element("ratePopup/ratePopupStars/" + star)->getComponent<engine::ui::Button>();
        // Emitting the click signal directly tests what the button is connected to, without
        // depending on layout or hit testing.
        button->onClick.emit();
    };
    tapStar("Star2");
    EXPECT_TRUE(thanksShown());
    EXPECT_TRUE(openedUrls().empty());
    // Star2 left the thanks on screen, so the dialog is asked for again before Star5, which must
    // open one address and return to settings.
    game->showRatePopupFromSettings();
    tapStar("Star5");
    EXPECT_EQ(openedUrls().size(), 1u);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::settings);
}

TEST_F(OutboundTest, AShareCarriesTheScoreOfAWonGameOrTheInvitation) {
    struct Case {
        const char* what;
        bool won, vegas, cumulative;
        std::string text;
    };
    // The last row leaves both Vegas flags on, which shows that an unfinished game gets the
    // invitation whatever the scoring mode.
    const std::vector<Case> cases{
        {"won, cumulative Vegas at -52", true, true, true, "I just scored -52 in Solitaire! Can you beat that?"},
        {"won, Vegas", true, true, false, "I just scored 13 in Solitaire! Can you beat that?"},
        {"won, standard", true, false, false, "I just scored 640 in Solitaire! Can you beat that?"},
        {"during a game", false, true, true, "I'm playing this Solitaire game and loving it. Try it for free!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three scores all differ, so the number in the text tells which one was used: 640, 13
        // or -52.
        game->score = 640;
        game->vegasScore = 13;
        game->vegasScoreCumulative = -52;
        game->vegasScoring = c.vegas;
        game->vegasCumulative = c.cumulative;
        game->gameState = c.won ? GameState::gamewon : GameState::playing;
        game->ShareIt();
        // A fatal check, because the lines below dereference the last share.
        ASSERT_TRUE(shares().last());
        EXPECT_EQ(shares().last()->text, c.text);
        EXPECT_EQ(shares().last()->title, "Share with friends");
        EXPECT_EQ(shares().last()->address, game->SHARE_LINK);
    }
    EXPECT_EQ(game->SHARE_LINK, "https://play.google.com/store/apps/details?id=com.velmora.solitaire");
}

TEST_F(OutboundTest, AShareToTheClipboardSaysSoInAToast) {
    game->ShareIt();
    run(0.6);
    EXPECT_TRUE(shown(game->txt));
    EXPECT_EQ(textOf("Toast"), "Copied to the clipboard");
}

TEST_F(OutboundTest, TheContactMailNamesVersionSystemAndDevice) {
    // The device name holds spaces, an ampersand and a hash, which would break up the subject in
    // the address if they were not encoded.
    start({"en_US.UTF-8"}, "X1 & Co #2");
    game->OSVersion = 30;
    EXPECT_EQ(game->contactSubject(), "Velmora - Contact us [17064 | G | 30 | X1 & Co #2]");
    game->ContactUs();
    ASSERT_EQ(openedUrls().size(), 1u);
    EXPECT_EQ(openedUrls()[0],
              "mailto:support@velmora.example?subject=" + outbound::percentEncode(game->contactSubject()));
    // The search starts at index 7, just past "mailto:", and finds none of the characters the raw
    // subject contains.
    EXPECT_EQ(openedUrls()[0].find_first_of(" &#[]|", 7), std::string::npos);
}

TEST_F(OutboundTest, ThePagesOpenFromTheInstalledAssets) {
    game->Rules();
    game->goToPrivacyPolicy();
    game->goToAbout();
    ASSERT_EQ(openedUrls().size(), 3u);
    const std::vector<std::string> names{"rules.html", "privacy_policy.html", "about.html"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& url = openedUrls()[i];
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
        EXPECT_TRUE(url.ends_with("/pages/" + names[i])) << url;
        // The address alone could name a page that was never installed, so the file itself is
        // looked for too.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(SOLITAIRE_ASSET_DIR) + "/pages/" + names[i]));
    }
}

TEST_F(OutboundTest, TheAddressSettingsReplaceTheDefaults) {
    engine->preferences().setString("pages_address", "https://example.org/help");
    engine->preferences().setString("support_address", "help@example.org");
    engine->preferences().setString("share_link", "https://example.org/get");
    outbound::applyOutboundSettings(*game, engine->preferences(), SOLITAIRE_ASSET_DIR);
    game->goToAbout();
    game->ContactUs();
    EXPECT_EQ(openedUrls()[0], "https://example.org/help/about.html");
    EXPECT_EQ(openedUrls()[1].rfind("mailto:help@example.org?subject=", 0), 0u);
    EXPECT_EQ(game->SHARE_LINK, "https://example.org/get");
    engine->preferences().deleteAll();
}

TEST_F(OutboundTest, TheDesktopHasNoAdvertisingIdentifier) {
    // The capture has to exist before the call, since the two messages are logged while the
    // identifier is being looked up.
    engine::log::Capture captured;
    EXPECT_EQ(game->getGAID(), "-1");
    const std::string log = captured.text();
    EXPECT_NE(log.find("An error occurred during getGAID for Amazon Android : "), std::string::npos);
    EXPECT_NE(log.find("An error occurred during getGAID for Android with Google Ads : "), std::string::npos);
}

}  // namespace
