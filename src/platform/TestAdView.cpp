/*
 * Builds the test ads as one tree of JSON nodes, has the engine's scene loader turn it into scene
 * objects under the persistent root, and afterwards only switches, resizes and refills those
 * objects. The three ads start inactive, and a banner or rectangle takes new artwork only as it
 * goes from hidden to shown. Taps travel the other way, from the buttons in the tree through the
 * public callbacks to whoever set them. Node names are the link between the builders and the
 * methods, so a renamed node must be renamed in every lookup too.
 */
#include "platform/TestAdView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr const char* badgeColor = "#ffd21f";
constexpr const char* ink = "#1b1f24";
// Behind an ad while the game has no table background loaded yet.
constexpr engine::Color plainBackdrop{0.12f, 0.36f, 0.22f, 1.0f};
// The full-screen ad darkens its picture by a third under its white texts: a tint, which costs nothing, rather
// than a shade blended over the whole screen.
constexpr float fullScreenShade = 0.65f;
// The standard banner sizes in density-independent pixels: phone 320 x 50, tablet 728 x 90.
constexpr float phoneBannerWidth = 320.0f, phoneBannerHeight = 50.0f;
constexpr float tabletBannerWidth = 728.0f, tabletBannerHeight = 90.0f;
// Tied to the artwork's own count, so that setArtwork finds one face in the artwork for each card
// node built here.
constexpr int showcaseCards = TestAdArtwork::cards;

// Leaves out an empty child list and writes the active flag only when it is false, so a node
// without the flag relies on the loader's default.
json node(const std::string& name, json components, json children = json::array(), bool active = true) {
    json n{{"name", name}, {"components", std::move(components)}};
    if (!children.empty()) n["children"] = std::move(children);
    if (!active) n["active"] = false;
    return n;
}

json label(const std::string& name, json rect, const std::string& value, float size, const char* color,
           bool bold = false) {
    return node(name, {{"rect", std::move(rect)},
                       {"text", {{"text", value}, {"size", size}, {"color", color}, {"bold", bold}, {"bestFit", 10}}}});
}

// The plate takes no raycast, so a tap on it is left to the ad beneath.
json badge(json rect, float textSize) {
    return node("Badge", {{"rect", std::move(rect)}, {"image", {{"color", badgeColor}, {"raycast", false}}}},
                json::array({label("Text", {{"stretch", true}}, "TEST AD", textSize, ink, true)}));
}

// A row of card faces, `width` x `height` units each, centred in its parent.
json showcase(float width, float height, float gap) {
    json cards = json::array();
    const float step = width + gap;
    for (int i = 0; i < showcaseCards; ++i) {
        // Centres the row on zero: with a step of 28, four cards would stand at -42, -14, 14 and
        // 42.
        const float x = (static_cast<float>(i) - (showcaseCards - 1) / 2.0f) * step;
        cards.push_back(node("Card" + std::to_string(i),
                             {{"rect", {{"anchor", {0.5, 0.5}}, {"pos", {x, 0}}, {"size", {width, height}}}},
                              {"image", {{"raycast", false}, {"preserveAspect", true}}}}));
    }
    // The card images take no raycast, so the transparent image on the row is what a tap meets,
    // gaps included. Its width of whole steps reaches half a gap beyond the outer cards on either
    // side.
    return node("Showcase",
                {{"rect", {{"anchor", {0.5, 0.5}}, {"size", {step * showcaseCards, height}}}},
                 {"image", {{"color", {0, 0, 0, 0}}}},
                 {"button", json::object()}},
                cards);
}

// The outer strip carries the background colour and ignores taps, while Content inside it is the
// ad proper with the button. The picture, badge, card holder and text are anchored to fractions of
// Content, so they follow when setBanner resizes it. The sizes given here only hold until
// setBanner's first showing.
json bannerNode() {
    json content = node(
        "Content",
        {{"rect", {{"anchor", {0.5, 0.5}}, {"size", {320, 50}}}},
         {"image", {{"color", "#ffffff"}}},
         {"button", json::object()}},
        json::array(
            {node("Picture", {{"rect", {{"stretch", true}}}, {"image", {{"raycast", false}}}}),
             badge({{"anchorMin", {0, 0}}, {"anchorMax", {0.22, 1}}, {"size", {0, 0}}}, 16),
             node("Cards", {{"rect", {{"anchorMin", {0.25, 0.08}}, {"anchorMax", {0.6, 0.92}}, {"size", {0, 0}}}}},
                  json::array({showcase(26, 38, 2)})),
             label("Text", {{"anchorMin", {0.6, 0}}, {"anchorMax", {1, 1}}, {"size", {-8, 0}}}, "Card sets on show", 16,
                   "#ffffff", true)}));
    return node("TestAdBanner",
                {{"rect", {{"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {320, 60}}}},
                 {"image", {{"color", {0, 0, 0, 1}}, {"raycast", false}}}},
                json::array({content}), false);
}

// Unlike the banner, its size stays at 300 x 250 canvas units whatever the density. The button
// sits on the root node itself, which is why the constructor connects the click to mrec_ directly.
json mrecNode() {
    return node("TestAdMRec",
                {{"rect", {{"anchor", {0.5, 0}}, {"pivot", {0.5, 0}}, {"size", {300, 250}}}},
                 {"image", {{"color", "#ffffff"}}},
                 {"button", json::object()}},
                json::array({node("Picture", {{"rect", {{"stretch", true}}}, {"image", {{"raycast", false}}}}),
                             badge({{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {8, -8}}, {"size", {96, 28}}}, 16),
                             showcase(50, 72, 4)}),
                false);
}

// There is no Picture node here: the root's own image holds the background, and setArtwork treats
// this ad apart for that reason. The Kind and Countdown texts are empty until an ad is shown.
json fullScreenNode() {
    json children = json::array({
        badge({{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {24, -24}}, {"size", {170, 52}}}, 28),
        label("Title", {{"anchor", {0.5, 1}}, {"pos", {0, -130}}, {"size", {660, 60}}}, "A test advertisement", 40,
              "#ffffff", true),
        label("Kind", {{"anchor", {0.5, 1}}, {"pos", {0, -185}}, {"size", {660, 40}}}, "", 24, "#e6e6e6"),
        showcase(118, 169, 10),
        label("Footer", {{"anchor", {0.5, 0}}, {"pos", {0, 70}}, {"size", {660, 40}}},
              "Test ads pay nothing and lead nowhere", 22, "#e6e6e6"),
        label("Countdown", {{"anchor", {1, 1}}, {"pivot", {1, 0.5}}, {"pos", {-24, -50}}, {"size", {260, 48}}}, "", 26,
              "#ffffff", true),
        node("Close",
             {{"rect", {{"anchor", {1, 1}}, {"pos", {-56, -56}}, {"size", {64, 64}}}},
              {"image", {{"texture", "Textures/UI/iconClose"}, {"color", "#ffffff"}}},
              {"button", json::object()}},
             json::array(), false),
    });
    return node("TestAdFullScreen", {{"rect", {{"stretch", true}}}, {"image", {{"color", "#ffffff"}}}}, children,
                false);
}

// For nodes that must exist: the result of the lookup is dereferenced unchecked, so pass only
// paths that the builders above create.
engine::SceneObject& child(engine::SceneObject& parent, std::string_view path) { return *parent.find(path); }

}  // namespace

TestAdView::TestAdView(engine::Engine& engine) : engine_(engine) {
    const json canvas = node("TestAds", {{"canvas", json::object()}},
                             json::array({bannerNode(), mrecNode(), fullScreenNode()}));
    root_ = engine_.sceneLoader().instantiate(canvas, engine_.persistentRoot());
    banner_ = root_->find("TestAdBanner");
    mrec_ = root_->find("TestAdMRec");
    fullScreen_ = root_->find("TestAdFullScreen");
    // The handlers test their callback at the moment of the click, so the owner may set or replace
    // callbacks after construction, and a click with none set does nothing.
    const auto click = [](engine::SceneObject& o, std::function<void()> action) {
        o.getComponent<engine::ui::Button>()->onClick.connect(std::move(action));
    };
    click(child(*fullScreen_, "Close"), [this] {
        if (onClose) onClose();
    });
    // In the full-screen ad a tap counts only on the row of cards; the picture around it has no
    // button.
    click(child(*fullScreen_, "Showcase"), [this] {
        if (onClick) onClick();
    });
    click(child(*banner_, "Content"), [this] {
        if (onViewClick) onViewClick(AdFormat::Banner);
    });
    click(*mrec_, [this] {
        if (onViewClick) onViewClick(AdFormat::MRec);
    });
}

// The click handlers hold this view's address, so the tree that carries them must go when the view
// does.
TestAdView::~TestAdView() { root_->destroy(); }

// Used as a divisor by setBanner, hence the fallback to 1 when the canvas has no positive scale.
float TestAdView::pixelsPerUnit() const {
    const float scale = root_->getComponent<engine::ui::Canvas>()->scale();
    return scale > 0.0f ? scale : 1.0f;
}

// Serves all three ads although their trees differ: each part is looked up directly under the ad
// first, then at its deeper place inside the banner's Content.
void TestAdView::setArtwork(engine::SceneObject& ad, const TestAdArtwork& art) {
    auto& resources = engine_.resources();
    const auto setPicture = [&](engine::ui::Image& image, float shade) {
        image.setTexture(art.background.empty() ? nullptr : &resources.texture(art.background));
        // Without a background the texture is cleared and the plain green shows instead. At a
        // shade of 0.65 that green goes from (0.12, 0.36, 0.22) to about (0.08, 0.23, 0.14); alpha
        // stays at 1.
        const engine::Color tint = art.background.empty() ? plainBackdrop : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        image.setColor({tint.r * shade, tint.g * shade, tint.b * shade, 1.0f});
    };
    engine::SceneObject* picture = ad.find("Picture");
    if (!picture) picture = ad.find("Content/Picture");
    if (picture) setPicture(*picture->getComponent<engine::ui::Image>(), 1.0f);
    if (&ad == fullScreen_) setPicture(*ad.getComponent<engine::ui::Image>(), fullScreenShade);
    engine::SceneObject* cards = ad.find("Showcase");
    if (!cards) cards = ad.find("Content/Cards/Showcase");
    for (int i = 0; cards && i < showcaseCards; ++i)
        cards->find("Card" + std::to_string(i))
            ->getComponent<engine::ui::Image>()
            ->setTexture(&resources.texture(art.faces[i]));
}

void TestAdView::setBanner(bool shown, engine::Color background, int heightPixels, float density, bool tablet,
                           const TestAdArtwork& art) {
    // Must come before setActive, which changes the state tested here. A repeated call while the
    // banner is up, say with a new height, thus keeps its picture and cards.
    if (shown && !banner_->activeSelf()) setArtwork(*banner_, art);
    banner_->setActive(shown);
    if (!shown) return;
    // The strip is the ad's width, centred at the top, so whatever lies beside it stays in sight.
    const float d = density > 0.0f ? density : 1.0f;
    const float adWidth = (tablet ? tabletBannerWidth : phoneBannerWidth) * d;
    const float adHeight = (tablet ? tabletBannerHeight : phoneBannerHeight) * d;
    const float screenWidth = static_cast<float>(root_->getComponent<engine::ui::Canvas>()->screenWidth());
    const float stripWidth = std::min(adWidth, screenWidth);
    // The smallest ratio wins, so the ad shrinks evenly and never grows. A phone ad at density 2
    // is 640 x 100 pixels; on a screen 480 wide with a 120-pixel strip the ratios are 0.75 and
    // 1.2, so it is drawn at 480 x 75.
    const float fit = std::min({1.0f, stripWidth / adWidth, static_cast<float>(heightPixels) / adHeight});
    const float unit = pixelsPerUnit();
    // Sizes so far are in pixels, while the rects take canvas units. Both rects are anchored to a
    // single point, so the size delta is the whole size.
    banner_->getComponent<engine::ui::RectTransform>()->setSizeDelta(
        {stripWidth / unit, static_cast<float>(heightPixels) / unit});
    banner_->getComponent<engine::ui::Image>()->setColor(background);
    child(*banner_, "Content")
        .getComponent<engine::ui::RectTransform>()
        ->setSizeDelta({adWidth * fit / unit, adHeight * fit / unit});
}

void TestAdView::setMRec(bool shown, const TestAdArtwork& art) {
    if (shown && !mrec_->activeSelf()) setArtwork(*mrec_, art);
    mrec_->setActive(shown);
}

// Takes fresh artwork on every call, with no test for an ad already up. A format not named below
// is labelled as an interstitial.
void TestAdView::showFullScreen(AdFormat format, const TestAdArtwork& art) {
    setArtwork(*fullScreen_, art);
    const char* kind = format == AdFormat::Rewarded               ? "Rewarded video: watch to the end for the reward"
                       : format == AdFormat::AppOpen              ? "App-open ad"
                       : format == AdFormat::RewardedInterstitial ? "Rewarded interstitial"
                                                                  : "Interstitial";
    child(*fullScreen_, "Kind").getComponent<engine::ui::Text>()->setText(kind);
    fullScreen_->setActive(true);
    // Clears the countdown and close button that the previous ad left behind.
    updateFullScreen("", false);
}

void TestAdView::updateFullScreen(const std::string& countdown, bool closable) {
    child(*fullScreen_, "Countdown").getComponent<engine::ui::Text>()->setText(countdown);
    // Once the close button shows at -56, the text, held by its right edge, moves from -24 to -100
    // to make room. The height of -56 puts it level with the button and replaces the -50 it was
    // built with.
    child(*fullScreen_, "Countdown")
        .getComponent<engine::ui::RectTransform>()
        ->setAnchoredPosition({closable ? -100.0f : -24.0f, -56.0f});
    child(*fullScreen_, "Close").setActive(closable);
}

void TestAdView::hideFullScreen() { fullScreen_->setActive(false); }

}  // namespace platform
