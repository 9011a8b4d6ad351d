// A line of text standing in the world like a sprite: rendered by the backend as the interface texts are,
// drawn at the screen's own pixel size, centred on its object and facing the camera, tinted by its colour.
#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Backend;
class Texture;
struct FontFiles;

class WorldText : public Component {
public:
    WorldText();
    ~WorldText() override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // The height of a line of text in world units.
    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The text's picture at `pixelSize`, rendered again only when the text, face or size changed; null when
    // there is nothing to draw. Drawing asks for it, so the picture is a cache of an otherwise const text.
    const Texture* picture(Backend& backend, const FontFiles& fonts, int pixelSize) const;
    int renderCount() const { return renderCount_; }

private:
    std::string text_;
    float height_ = 0.5f;
    bool bold_ = true;
    Color color_{};
    bool enabled_ = true;

    struct Rendered {
        std::string text;
        std::string font;
        int pixelSize = 0;
        bool operator==(const Rendered&) const = default;
    };
    mutable Rendered rendered_;
    mutable std::unique_ptr<Texture> texture_;
    mutable int renderCount_ = 0;
};

}  // namespace engine
