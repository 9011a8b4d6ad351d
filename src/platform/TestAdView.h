// The test network's ads on screen: a banner strip across the top, a medium rectangle at the bottom and a
// full-screen ad with its countdown and close button, all built from interface elements on a canvas of their own
// that lies over the game's.
#pragma once

#include <functional>

#include "engine/AdMediation.h"
#include "engine/Color.h"
#include "platform/TestAdArtworkPicker.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace platform {

using engine::AdFormat;

class TestAdView {
public:
    explicit TestAdView(engine::Engine& engine);
    ~TestAdView();
    TestAdView(const TestAdView&) = delete;
    TestAdView& operator=(const TestAdView&) = delete;

    std::function<void()> onClose;
    std::function<void()> onClick;
    std::function<void(AdFormat)> onViewClick;

    // A strip `heightPixels` high and as wide as a standard phone or tablet banner at `density` (screen dots
    // per inch / 160), narrowed to the screen; the ad in it keeps the standard size as far as it fits.
    void setBanner(bool shown, engine::Color background, int heightPixels, float density, bool tablet,
                   const TestAdArtwork& art);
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
