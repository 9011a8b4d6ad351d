#include "platform/ScaledTextureCache.h"

#include <algorithm>

#include "platform/SdlTexture.h"

namespace platform {

SDL_Texture* ScaledTextureCache::get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    Entry* entry = find(renderer, source, width, height);
    if (!entry) return nullptr;
    if (entry->rowsScaled < height) scaleRows(renderer, source, *entry, height - entry->rowsScaled);
    entry->drawnIn = frame_;
    entry->readied = 0;
    return entry->texture.get();
}

void ScaledTextureCache::prepare(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    Entry* entry = find(renderer, source, width, height);
    if (!entry) return;
    if (!entry->readied) queue(*entry);
    const int rows = std::min(height - entry->rowsScaled, static_cast<int>(bandPixelsLeft_ / std::size_t(width)));
    if (rows <= 0) return;
    bandPixelsLeft_ -= static_cast<std::size_t>(rows) * static_cast<std::size_t>(width);
    scaleRows(renderer, source, *entry, rows);
}

void ScaledTextureCache::queue(Entry& entry) {
    std::size_t waiting = 0;
    for (const auto& [key, other] : entries_) waiting += other.readied ? 1 : 0;
    if (waiting >= readiedLimit) dropLongestWaiting();
    entry.readied = ++lastReadied_;
}

ScaledTextureCache::Entry* ScaledTextureCache::find(SDL_Renderer* renderer, const SdlTexture& source, int width,
                                                    int height) {
    const Key key{source.serial(), width, height};
    auto it = entries_.find(key);
    return it != entries_.end() ? &it->second : make(renderer, key);
}

void ScaledTextureCache::dropLongestWaiting() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.readied && (oldest == entries_.end() || it->second.readied < oldest->second.readied))
            oldest = it;
    if (oldest != entries_.end()) entries_.erase(oldest);
}

ScaledTextureCache::Entry* ScaledTextureCache::make(SDL_Renderer* renderer, const Key& key) {
    const auto [serial, width, height] = key;
    TexturePtr scaled{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!scaled) return nullptr;
    return &entries_.emplace(key, Entry{std::move(scaled)}).first->second;
}

void ScaledTextureCache::scaleRows(SDL_Renderer* renderer, const SdlTexture& source, Entry& entry, int rows) {
    const Uint64 start = SDL_GetPerformanceCounter();
    int width = 0, height = 0;
    SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &width, &height);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, entry.texture.get());
    // A band is the whole picture scaled as one, clipped to its rows: the scaler then reads only the source rows
    // those reach, and the bands meet as the whole copy would.
    const SDL_Rect band{0, entry.rowsScaled, width, rows};
    if (rows < height) SDL_RenderSetClipRect(renderer, &band);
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
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    entry.rowsScaled += rows;
    const double micros = 1e6 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
    thisFrame_.push_back({source.path(), width, height, rows, micros});
}

std::size_t ScaledTextureCache::pixels() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += static_cast<std::size_t>(std::get<1>(key)) * static_cast<std::size_t>(std::get<2>(key));
    return total;
}

bool ScaledTextureCache::keeps(const Entry& entry) const {
    if (entry.readied || entry.drawnIn == frame_) return true;
    return entry.drawnIn != 0 && entry.screen == previousScreen_ && entry.drawnIn == previousScreenLastFrame_;
}

void ScaledTextureCache::endFrame(int screenWidth, int screenHeight) {
    const Screen screen{screenWidth, screenHeight};
    if (screen != screen_) {
        previousScreen_ = screen_;
        previousScreenLastFrame_ = frame_ - 1;
        screen_ = screen;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!keeps(it->second)) {
            it = entries_.erase(it);
            continue;
        }
        if (it->second.drawnIn == frame_) it->second.screen = screen;
        ++it;
    }
    ++frame_;
    bandPixelsLeft_ = bandPixels;
    lastFrame_.swap(thisFrame_);
    thisFrame_.clear();
}

}  // namespace platform
