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
    virtual DeviceInfo deviceInfo() const = 0;
    // Headless backends change their screen size on request (resizing a window is the user's).
    virtual void resize(int width, int height) = 0;
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual bool fullscreen() const = 0;

    // Null when the file is missing or unreadable.
    virtual std::unique_ptr<Texture> loadTexture(const std::string& file) = 0;
    // White text on transparent, to be tinted when drawn; null for empty text or a missing font.
    virtual std::unique_ptr<Texture> renderText(const TextRequest& request) = 0;

    virtual void render(const DrawList& frame) = 0;
    // Writes the last rendered frame as PNG; false with a logged reason on failure.
    virtual bool saveScreenshot(const std::string& file) = 0;

    virtual AudioDevice* audio() = 0;
    // The platform's own confirmation dialog; null when there is none (the engine then holds the question).
    virtual std::unique_ptr<ConfirmationDialog> createConfirmationDialog() { return nullptr; }
};

}  // namespace engine
