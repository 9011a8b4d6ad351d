// For software drawing: copies of pictures already scaled to the size they are drawn at. Stretching a picture
// costs far more than copying it, and most pictures (table, cards) are drawn at one size frame after frame.
#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/SdlHandles.h"

namespace platform {

class SdlTexture;

class ScaledTextureCache {
public:
    // The picture scaled to width x height with the renderer's own scaler, or null when it cannot be made.
    // Switches the render target and back, which clears the clip rectangle.
    SDL_Texture* get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height);
    // Makes the copy ahead of the frame that first draws it and keeps it, unused, until a frame does. One copy is
    // kept so: readying another lets the last one go.
    void prepare(SDL_Renderer* renderer, const SdlTexture& source, int width, int height);
    // Drops the copies the frame did not use: sizes in passing (a card turning over) are not kept.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<unsigned long, int, int>;
    struct Entry {
        TexturePtr texture;
        bool used = true;
        bool kept = false;
    };
    Entry* make(SDL_Renderer* renderer, const SdlTexture& source, const Key& key);
    std::map<Key, Entry> entries_;
};

}  // namespace platform
