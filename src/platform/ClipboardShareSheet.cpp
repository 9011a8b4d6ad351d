/*
 * Joins the shared text and address into one string, hands it to SDL's clipboard and reports the
 * result.
 */
#include "platform/ClipboardShareSheet.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

bool ClipboardShareSheet::share() {
    const engine::ShareContent& c = content();
    std::string text = c.text;
    // Without a text the address stands alone, with no empty line before it.
    if (!c.address.empty()) text += (text.empty() ? "" : "\n") + c.address;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::log::warning(std::string("Could not put the shared text on the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
