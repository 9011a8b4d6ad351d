// A text element: UTF-8 text in a font size, colour and alignment, optionally wrapped, shrunk to fit and
// set on a plate; rendered by the backend into a cached picture, re-rendered only when it changes.
#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    // A picture drawn behind the text, sized to it plus padding; it fades with the text's alpha.
    struct Plate {
        const Texture* texture = nullptr;
        Color color{};
        Vec2 padding{16.0f, 8.0f};
        float border[4] = {0, 0, 0, 0};
        float borderScale = 1.0f;
    };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // The interface text key this element shows ("NEW_GAME"); empty for texts filled by the game.
    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }

    // In canvas units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment) { alignment_ = alignment; }
    // Wraps at the rectangle's width; otherwise one line that may overflow it.
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    // Shrinks the font, not below `minSize`, until the text fits its rectangle.
    void setBestFit(bool on, float minSize = 10.0f) {
        bestFit_ = on;
        minSize_ = minSize;
    }
    void setPlate(const Plate& plate) {
        plate_ = plate;
        hasPlate_ = true;
    }

    // The pixel size the text takes in `rect` on its own: its font size, shrunk to fit when asked. Renders
    // what it must to find out; asked again with nothing changed, it answers from the last time.
    int fittedPixelSize(DrawContext& context, const Rect& rect);
    // A largest pixel size, which the members of a text-size group share; 0 for none.
    int sizeCap() const { return sizeCap_; }
    void setSizeCap(int pixels) { sizeCap_ = pixels; }
    // The pixel size of the picture last drawn.
    int drawnPixelSize() const { return drawn_.pixelSize; }

    // Size of the last rendered text in canvas units (zero before the first drawing).
    Vec2 renderedSize() const { return renderedSize_; }
    // Times the picture was rendered; lets tests and benchmarks see the cache at work.
    int renderCount() const { return renderCount_; }

    void draw(DrawContext& context, const DrawState& state) override;

private:
    struct Request {
        std::string text;
        std::string font;
        int pixelSize = 0;
        int wrapWidth = 0;
        int fitHeight = 0;
        TextRequest::LineAlign lineAlign = TextRequest::LineAlign::Left;
        bool operator==(const Request&) const = default;
    };
    Request requestFor(const DrawContext& context, const Rect& rect) const;
    int fit(DrawContext& context, const Rect& rect, Request want);
    void ensureRendered(DrawContext& context, const Rect& rect);
    void render(DrawContext& context, const Request& request);
    Rect placedArea(const Rect& rect, Vec2 size) const;

    std::string text_;
    std::string key_;
    float fontSize_ = 24.0f;
    TextAlign alignment_ = TextAlign::MiddleCenter;
    bool wrap_ = false;
    bool bold_ = false;
    bool bestFit_ = false;
    float minSize_ = 10.0f;
    bool hasPlate_ = false;
    Plate plate_;

    int sizeCap_ = 0;

    // What the picture shows, and the last fit asked for with its answer.
    Request drawn_;
    Request fitAsked_;
    int fitted_ = 0;
    std::unique_ptr<Texture> texture_;
    Vec2 renderedSize_;
    int renderCount_ = 0;
};

}  // namespace engine::ui
