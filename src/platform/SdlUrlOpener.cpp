/*
 * Hands the address to SDL and returns; a refusal is logged, not thrown.
 */
#include "platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

void SdlUrlOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log::warning("Could not open " + url + ": " + SDL_GetError());
}

}  // namespace platform
