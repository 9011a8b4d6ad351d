// Renders UTF-8 text in white on transparent with TrueType fonts, keeping each font open per size.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/Backend.h"
#include "platform/SdlHandles.h"

namespace platform {

class SdlText {
public:
    // Throws std::runtime_error when the font library cannot start.
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Null for empty text, a missing font or text the font library rejects.
    SurfacePtr render(const engine::TextRequest& request);

private:
    using FontKey = std::pair<std::string, int>;
    TTF_Font* font(const std::string& file, int pixelSize);

    std::map<FontKey, FontPtr> fonts_;
    // Fonts that failed to open are reported once, not every frame.
    std::set<FontKey> failed_;
};

}  // namespace platform
