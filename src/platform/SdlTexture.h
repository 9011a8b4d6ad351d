// A picture held by an SDL renderer; it must not outlive the backend that made it.
#pragma once

#include <string>

#include "engine/Texture.h"
#include "platform/SdlHandles.h"

namespace platform {

class SdlTexture : public engine::Texture {
public:
    SdlTexture(std::string path, int width, int height, TexturePtr texture)
        : engine::Texture(std::move(path), width, height), texture_(std::move(texture)) {}

    SDL_Texture* handle() const { return texture_.get(); }

private:
    TexturePtr texture_;
};

}  // namespace platform
