// A picture held by an SDL renderer; it must not outlive the backend that made it.
#pragma once

#include <atomic>
#include <string>

#include "engine/Texture.h"
#include "platform/SdlHandles.h"

namespace platform {

class SdlTexture : public engine::Texture {
public:
    SdlTexture(std::string path, int width, int height, TexturePtr texture, bool opaque)
        : engine::Texture(std::move(path), width, height),
          texture_(std::move(texture)),
          serial_(++lastSerial),
          opaque_(opaque) {}

    SDL_Texture* handle() const { return texture_.get(); }
    // Unique for the whole run, unlike the address, which a later texture may reuse.
    unsigned long serial() const { return serial_; }
    // A picture without transparency can be copied rather than blended when it is drawn untinted by alpha.
    bool opaque() const { return opaque_; }

private:
    static inline std::atomic<unsigned long> lastSerial{0};
    TexturePtr texture_;
    unsigned long serial_;
    bool opaque_;
};

}  // namespace platform
