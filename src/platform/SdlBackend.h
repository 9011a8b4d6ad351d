// The desktop platform on SDL2: a resizable window, or a headless offscreen frame for tests and automation.
#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "platform/SdlAudio.h"
#include "platform/SdlDrawer.h"
#include "platform/SdlEvents.h"
#include "platform/SdlHandles.h"
#include "platform/SdlText.h"

namespace platform {

struct SdlBackendOptions {
    // Headless: no window and no sound card; frames are drawn in software, identically on every run.
    bool headless = false;
    int width = 1280;
    int height = 720;
    // Dots per inch; 0 asks the display (the window) or means 96 (headless).
    float dpi = 0.0f;
    bool vsync = true;
    std::string title = "Solitaire";
    // The picture the desktop shows for the window (task bar, window switcher); none when empty or unreadable.
    std::string iconFile = {};
};

class SdlBackend : public engine::Backend {
public:
    // Throws std::runtime_error with SDL's reason when the screen cannot be set up.
    explicit SdlBackend(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::vector<engine::InputEvent> pollEvents() override;
    bool waitForEvent(double seconds) override;
    bool needsRedraw() const override { return redraw_; }
    engine::DeviceInfo deviceInfo() const override;
    void resize(int width, int height) override;
    void setFullscreen(bool fullscreen) override;
    bool fullscreen() const override { return fullscreen_; }
    // "x y width height fullscreen": the windowed place and size in points, and 1 or 0.
    std::string windowPlacement() const override;
    void restoreWindowPlacement(const std::string& placement) override;

    std::unique_ptr<engine::Texture> loadTexture(const std::string& file) override;
    std::unique_ptr<engine::Texture> decodePicture(const std::string& bytes, const std::string& name,
                                                   std::string& error) override;
    std::unique_ptr<engine::Texture> renderText(const engine::TextRequest& request) override;
    // A texture of a picture in memory; null (with a logged reason) when the renderer refuses it.
    std::unique_ptr<engine::Texture> textureFromSurface(SDL_Surface& surface, const std::string& name);

    void prepareTexture(const engine::Texture& texture, int width, int height) override;
    void render(const engine::DrawList& frame) override;
    // The copies software drawing keeps of pictures scaled to their drawn sizes, and what the last frame scaled.
    const ScaledTextureCache& scaledCopies() const { return drawer_.scaledCopies(); }
    bool saveScreenshot(const std::string& file) override;

    engine::AudioDevice* audio() override { return audio_.get(); }
    // A window asks with SDL's message box; headless runs keep the question for the automation to answer.
    std::unique_ptr<engine::ConfirmationDialog> createConfirmationDialog() override;
    bool headless() const { return options_.headless; }
    // SDL's name for the renderer in use ("software", "opengl", ...).
    std::string rendererName() const;

private:
    // Initialises and shuts down the SDL parts this backend uses.
    struct Subsystems {
        explicit Subsystems(bool headless);
        ~Subsystems();
        Uint32 flags = 0;
    };

    void openWindow();
    void setIcon();
    // Reports the drawing surface's size as a resize whenever it differs from the last one reported.
    void followWindowSize(std::vector<engine::InputEvent>& out);
    void openOffscreen();
    void makeFrameTarget(int width, int height);
    std::unique_ptr<engine::Texture> wrap(SDL_Texture* texture, const std::string& name);

    SdlBackendOptions options_;
    Subsystems subsystems_;
    WindowPtr window_;
    // Headless drawing goes to a software renderer whose own surface is a stand-in; frames land in `frame_`,
    // which can be remade at a new size without losing the textures the renderer holds.
    SurfacePtr rendererSurface_;
    RendererPtr renderer_;
    TexturePtr frame_;
    int width_ = 0;
    int height_ = 0;
    bool fullscreen_ = false;
    // The window was uncovered or remade since the last frame was drawn.
    bool redraw_ = false;
    // The window's place and size before full screen, which is what the next run should open with.
    SDL_Rect windowed_{};
    SdlText text_;
    std::unique_ptr<SdlAudio> audio_;
    SdlEvents events_;
    SdlDrawer drawer_;
    // The last frame, kept so a window screenshot can redraw it before reading the pixels back.
    engine::DrawList lastFrame_;
};

}  // namespace platform
