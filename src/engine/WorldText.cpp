/*
 * Renders a text to a texture on demand and keeps it until the text, font or pixel size changes.
 */
#include "engine/WorldText.h"

#include "engine/Backend.h"
#include "engine/FontFiles.h"
#include "engine/Texture.h"

namespace engine {

WorldText::WorldText() = default;

WorldText::~WorldText() = default;

const Texture* WorldText::picture(Backend& backend, const FontFiles& fonts, int pixelSize) const {
    // Bold falls back to the regular face when no bold font is given.
    const Rendered want{text_, bold_ && !fonts.bold.empty() ? fonts.bold : fonts.regular, pixelSize};
    if (want.text.empty() || want.font.empty() || pixelSize <= 0) return nullptr;
    if (!(want == rendered_)) {
        // Remembered before rendering, so a null result is not retried until something changes.
        rendered_ = want;
        texture_ = backend.renderText({want.font, want.pixelSize, want.text});
        ++renderCount_;
    }
    return texture_ && !texture_->empty() ? texture_.get() : nullptr;
}

}  // namespace engine
