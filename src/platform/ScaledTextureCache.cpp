#include "platform/ScaledTextureCache.h"

#include "platform/SdlTexture.h"

namespace platform {

SDL_Texture* ScaledTextureCache::get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    const Key key{source.serial(), width, height};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    TexturePtr scaled{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!scaled) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scaled.get());
    // A plain, untinted copy: the tint and the blend apply when the copy is drawn. The picture may still carry
    // the tint of its last quad, which the software renderer leaves on it.
    SDL_Texture* picture = source.handle();
    Uint8 r, g, b, a;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    return entries_.emplace(key, Entry{std::move(scaled), true}).first->second.texture.get();
}

void ScaledTextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

}  // namespace platform
