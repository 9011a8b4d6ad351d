// The tests' platform: a screen of a chosen size and density, pictures as plain 64 x 64 textures, text as boxes
// whose size can be worked out by hand, and a note of everything the engine asked of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"

class FakeBackend : public engine::Backend {
public:
    struct Readied {
        std::string file;
        int width, height;
        bool operator==(const Readied&) const = default;
    };

    explicit FakeBackend(int width = 1280, int height = 720, float dpi = engine::DeviceInfo{}.dpi) {
        info_.screenWidth = width;
        info_.screenHeight = height;
        info_.dpi = dpi;
    }

    std::vector<engine::InputEvent> pollEvents() override {
        ++polls;
        return {};
    }
    bool needsRedraw() const override { return lost; }
    engine::DeviceInfo deviceInfo() const override { return info_; }
    void resize(int, int) override {}
    void setFullscreen(bool) override {}
    bool fullscreen() const override { return false; }
    std::unique_ptr<engine::Texture> loadTexture(const std::string& file) override {
        loads.push_back(file);
        return std::make_unique<engine::Texture>(file, 64, 64);
    }
    // Half the pixel size wide per byte and the pixel size high a line; wrapped text takes as many lines as its
    // width needs.
    std::unique_ptr<engine::Texture> renderText(const engine::TextRequest& request) override {
        texts.push_back(request);
        int width = static_cast<int>(request.utf8.size()) * request.pixelSize / 2;
        int lines = 1;
        if (request.wrapWidth > 0 && width > request.wrapWidth) {
            lines = (width + request.wrapWidth - 1) / request.wrapWidth;
            width = request.wrapWidth;
        }
        return std::make_unique<engine::Texture>("text", width, lines * request.pixelSize);
    }
    void prepareTexture(const engine::Texture& texture, int width, int height) override {
        readied.push_back({texture.path(), width, height});
    }
    void render(const engine::DrawList& frame) override {
        ++renders;
        last = frame;
    }
    bool saveScreenshot(const std::string&) override { return false; }
    engine::AudioDevice* audio() override { return nullptr; }

    // Set to have the screen lose what was drawn, as an uncovered window does.
    bool lost = false;

    int polls = 0;
    int renders = 0;
    std::vector<std::string> loads;
    std::vector<engine::TextRequest> texts;
    std::vector<Readied> readied;
    engine::DrawList last;

private:
    engine::DeviceInfo info_;
};
