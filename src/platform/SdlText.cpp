/*
 * Each request picks its font by file and pixel size, opens it on first use, and passes it to
 * SDL_ttf's plain or wrapping renderer. Opened fonts and failed attempts are both remembered for
 * the object's life, so later requests skip the disk. Failures are logged and come back as null
 * instead of being thrown, except at construction.
 */
#include "platform/SdlText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace platform {

SdlText::SdlText() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

SdlText::~SdlText() {
    // Members are destroyed after this body, so the fonts are closed by hand while the library
    // still runs.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* SdlText::font(const std::string& file, int pixelSize) {
    const FontKey key{file, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (failed_.count(key)) return nullptr;
    FontPtr opened{TTF_OpenFont(file.c_str(), pixelSize)};
    if (!opened) {
        failed_.insert(key);
        engine::log::warning("Font " + file + " not loaded: " + TTF_GetError());
        return nullptr;
    }
    // The map keeps ownership; the returned pointer is borrowed and stays good until the
    // destructor clears the map.
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

namespace {

int wrappedAlign(engine::TextRequest::LineAlign align) {
    switch (align) {
    case engine::TextRequest::LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case engine::TextRequest::LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::TextRequest::LineAlign::Left: break;
    }
    // Left ends here, as would a value outside the enumeration.
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SurfacePtr SdlText::render(const engine::TextRequest& request) {
    if (request.utf8.empty() || request.pixelSize <= 0) return nullptr;
    TTF_Font* f = font(request.fontFile, request.pixelSize);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // Line breaks in the text are honoured only by the wrapping renderer; a width of 0 breaks at them alone.
    const bool wrapped = request.wrapWidth > 0 || request.utf8.find('\n') != std::string::npos;
    // The alignment is a property of the shared font, so it is set for every request.
    if (wrapped) TTF_SetFontWrappedAlign(f, wrappedAlign(request.lineAlign));
    SurfacePtr surface{wrapped ? TTF_RenderUTF8_Blended_Wrapped(f, request.utf8.c_str(), white,
                                                                static_cast<Uint32>(std::max(request.wrapWidth, 0)))
                               : TTF_RenderUTF8_Blended(f, request.utf8.c_str(), white)};
    if (!surface) engine::log::warning(std::string("Text not rendered: ") + TTF_GetError());
    return surface;
}

}  // namespace platform
