#include "platform/ScaledTextureCache.h"

#include "platform/SdlTexture.h"

namespace platform {

SDL_Texture* ScaledTextureCache::get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    const Key key{source.serial(), width, height};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        return it->second.texture.get();
    }
    TexturePtr scaled{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!scaled) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scaled.get());
    // A plain copy keeps the picture's own transparency for the blend when it is drawn.
    SDL_SetTextureBlendMode(source.handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source.handle(), nullptr, nullptr);
    SDL_SetTextureBlendMode(source.handle(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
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
