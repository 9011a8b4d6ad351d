// What the engine needs from a platform: events, screen, pictures, text, drawing, screenshots and sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ConfirmationDialog.h"
#include "engine/DeviceInfo.h"
#include "engine/DrawList.h"
#include "engine/InputEvent.h"
#include "engine/Texture.h"

namespace engine {

class AudioDevice;

struct TextRequest {
    std::string fontFile;
    int pixelSize = 24;
    std::string utf8;
    // Wrap at this many pixels; 0 keeps one line.
    int wrapWidth = 0;
    // How the lines of wrapped text line up within the picture.
    enum class LineAlign { Left, Center, Right };
    LineAlign lineAlign = LineAlign::Left;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::vector<InputEvent> pollEvents() = 0;
    // Blocks until an event is waiting or `seconds` have passed; true when an event is waiting. Backends
    // without events of their own return at once.
    virtual bool waitForEvent(double seconds) {
        (void)seconds;
        return false;
    }
    // True when the screen lost what was drawn (a window uncovered) and the next frame must be drawn anew.
    virtual bool needsRedraw() const { return false; }
    virtual DeviceInfo deviceInfo() const = 0;
    // Headless backends change their screen size on request (resizing a window is the user's).
    virtual void resize(int width, int height) = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual bool fullscreen() const = 0;
    // The window's place, size and full-screen state as text to keep between runs ("" without a window), and
    // putting a kept one back; text that does not describe a usable window is ignored.
    virtual std::string windowPlacement() const { return {}; }
    virtual void restoreWindowPlacement(const std::string& placement) { (void)placement; }

    // Null when the file is missing or unreadable.
    virtual std::unique_ptr<Texture> loadTexture(const std::string& file) = 0;
    // A picture from bytes that came from outside (a download). Null, with the reason in `error`, for bytes that
    // are not a PNG or JPEG picture of at most maxPictureSide pixels a side, or that do not decode.
    virtual std::unique_ptr<Texture> decodePicture(const std::string& bytes, const std::string& name,
                                                   std::string& error) {
        (void)bytes;
        (void)name;
        error = "this platform shows no downloaded pictures";
        return nullptr;
    }
    static constexpr int maxPictureSide = 4096;
    // White text on transparent, to be tinted when drawn; null for empty text or a missing font.
    virtual std::unique_ptr<Texture> renderText(const TextRequest& request) = 0;

    // Readies a picture to be drawn at this size in pixels, so that the first frame drawing it there pays nothing
    // for it (software drawing scales pictures ahead); a few pictures are kept ready at a time. Asked again each
    // frame until a frame draws it, since the scaling may be spread over several frames.
    virtual void prepareTexture(const Texture& texture, int width, int height) {
        (void)texture;
        (void)width;
        (void)height;
    }
    virtual void render(const DrawList& frame) = 0;
    // Writes the last rendered frame as PNG; false with a logged reason on failure.
    virtual bool saveScreenshot(const std::string& file) = 0;

    virtual AudioDevice* audio() = 0;
    // The platform's own confirmation dialog; null when there is none (the engine then holds the question).
    virtual std::unique_ptr<ConfirmationDialog> createConfirmationDialog() { return nullptr; }
};

}  // namespace engine
