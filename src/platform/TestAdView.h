// The test network's ads on screen: a banner strip across the top, a medium rectangle at the bottom and a
// full-screen ad with its countdown and close button, all built from interface elements on a canvas of their own
// that lies over the game's.
#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/AdMediation.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace platform {

using engine::AdFormat;

// What an ad shows: the game's own card faces of one set over one of its table backgrounds.
struct TestAdArtwork {
    int cardSet = 1;
    int background = 6;
    int suit = 0;
};

class TestAdView {
public:
    explicit TestAdView(engine::Engine& engine);
    ~TestAdView();
    TestAdView(const TestAdView&) = delete;
    TestAdView& operator=(const TestAdView&) = delete;

    std::function<void()> onClose;
    std::function<void()> onClick;
    std::function<void(AdFormat)> onViewClick;

    // `heightPixels` is the strip's height; the ad in it keeps the shape of a phone or tablet banner.
    void setBanner(bool shown, engine::Color background, int heightPixels, bool tablet, const TestAdArtwork& art);
    void setMRec(bool shown, const TestAdArtwork& art);
    void showFullScreen(AdFormat format, const TestAdArtwork& art);
    // `countdown` is the text over the close button's place; the button shows once `closable`.
    void updateFullScreen(const std::string& countdown, bool closable);
    void hideFullScreen();

private:
    void setArtwork(engine::SceneObject& ad, const TestAdArtwork& art);
    float pixelsPerUnit() const;

    engine::Engine& engine_;
    engine::SceneObject* root_ = nullptr;
    engine::SceneObject* banner_ = nullptr;
    engine::SceneObject* mrec_ = nullptr;
    engine::SceneObject* fullScreen_ = nullptr;
};

}  // namespace platform
