#include "platform/ScaledTextureCache.h"

#include "platform/SdlTexture.h"

namespace platform {

SDL_Texture* ScaledTextureCache::get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    const Key key{source.serial(), width, height};
    auto it = entries_.find(key);
    Entry* entry = it != entries_.end() ? &it->second : make(renderer, source, key);
    if (!entry) return nullptr;
    entry->used = true;
    return entry->texture.get();
}

void ScaledTextureCache::prepare(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    for (auto& [key, entry] : entries_) entry.kept = false;
    const Key key{source.serial(), width, height};
    auto it = entries_.find(key);
    Entry* entry = it != entries_.end() ? &it->second : make(renderer, source, key);
    if (entry) entry->kept = true;
}

ScaledTextureCache::Entry* ScaledTextureCache::make(SDL_Renderer* renderer, const SdlTexture& source, const Key& key) {
    const auto [serial, width, height] = key;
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
    return &entries_.emplace(key, Entry{std::move(scaled), false, false}).first->second;
}

void ScaledTextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (!entry.used && !entry.kept) {
            it = entries_.erase(it);
            continue;
        }
        // Once drawn, a readied copy lives as long as frames keep drawing it, like any other.
        if (entry.used) entry.kept = false;
        entry.used = false;
        ++it;
    }
}

}  // namespace platform
