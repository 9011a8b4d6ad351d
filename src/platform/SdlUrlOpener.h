// Opens addresses with the desktop's handler for them (browser, mail program) through SDL.
#pragma once

#include "engine/UrlOpener.h"

namespace platform {

class SdlUrlOpener : public engine::UrlOpener {
public:
    // A failure to start the handler is logged; what the handler then does is the desktop's business.
    void open(const std::string& url) override;
};

}  // namespace platform
