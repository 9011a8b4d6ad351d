/*
 * Keeps copies of pictures, scaled to the size they are drawn at, as stacks of horizontal bands.
 * prepare scales ahead of use within a pixel budget per frame, so a copy may grow over several
 * frames; get scales whatever is left at once and returns the bands. Both find their entry by the
 * texture's serial and the target size and share scaleRows. endFrame closes each frame: it drops
 * the copies no longer wanted and refills the budget.
 */
#include "platform/ScaledTextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/SdlTexture.h"

namespace platform {

const std::vector<ScaledBand>* ScaledTextureCache::get(SDL_Renderer* renderer, const SdlTexture& source, int width,
                                                       int height) {
    const Key key{source.serial(), width, height};
    Entry& entry = entries_[key];
    // Ignores the budget: with 120 of 300 rows prepared, the other 180 are scaled now as one band.
    // On failure the bands already made go too, and the caller gets null.
    if (entry.rowsScaled < height && !scaleRows(renderer, source, key, entry, height - entry.rowsScaled)) {
        entries_.erase(key);
        return nullptr;
    }
    entry.drawnIn = frame_;
    // A drawn copy no longer counts as waiting; from here on the frame it was drawn in decides
    // whether it stays.
    entry.readied = 0;
    return &entry.bands;
}

void ScaledTextureCache::prepare(SDL_Renderer* renderer, const SdlTexture& source, int width, int height) {
    const Key key{source.serial(), width, height};
    Entry& entry = entries_[key];
    // An entry already waiting keeps its place in the queue.
    if (!entry.readied) queue(entry);
    // Only whole rows are taken, and the width must not be zero: 10000 pixels left at width 300
    // allow 33 rows and use 9900. Zero rows means the copy is complete or the budget is spent; the
    // entry then stays as it is.
    const int rows = std::min(height - entry.rowsScaled, static_cast<int>(bandPixelsLeft_ / std::size_t(width)));
    if (rows <= 0) return;
    bandPixelsLeft_ -= static_cast<std::size_t>(rows) * static_cast<std::size_t>(width);
    if (!scaleRows(renderer, source, key, entry, rows)) entries_.erase(key);
}

void ScaledTextureCache::queue(Entry& entry) {
    std::size_t waiting = 0;
    for (const auto& [key, other] : entries_) waiting += other.readied ? 1 : 0;
    // The entry being queued still has readied at 0, so it cannot be the one dropped and the
    // reference to it stays good.
    if (waiting >= readiedLimit) dropLongestWaiting();
    // Numbers rise with each queueing, so the smallest has waited longest; 0 is kept for entries
    // that are not waiting.
    entry.readied = ++lastReadied_;
}

void ScaledTextureCache::dropLongestWaiting() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.readied && (oldest == entries_.end() || it->second.readied < oldest->second.readied))
            oldest = it;
    if (oldest != entries_.end()) entries_.erase(oldest);
}

namespace {

// The source rows a band of a copy height rows high reaches, rounded as the software renderer rounds a scaled
// copy cut by a clip rectangle; the last band runs to the picture's foot.
SDL_Rect sourceRows(int sourceWidth, int sourceHeight, int height, int top, int rows) {
    // For a picture 100 rows high copied at 50, the band at top 10 with 20 rows starts at source
    // row 20; last is 99 - 20 / 0.5 = 59, so it takes 40 rows, up to where the next band begins.
    const double scale = static_cast<double>(height) / sourceHeight;
    const int first = static_cast<int>(std::floor(top / scale + 0.5));
    const double last = sourceHeight - 1 - (height - top - rows) / scale;
    return {0, first, sourceWidth, static_cast<int>(std::floor(last + 1.5)) - first};
}

}  // namespace

bool ScaledTextureCache::scaleRows(SDL_Renderer* renderer, const SdlTexture& source, const Key& key, Entry& entry,
                                   int rows) {
    const auto [serial, width, height] = key;
    const Uint64 start = SDL_GetPerformanceCounter();
    TexturePtr band{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, rows)};
    // Leaves before the render target or the picture's settings have been touched, so there is
    // nothing to restore.
    if (!band) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, band.get());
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
    // A copy made in one go takes the whole picture and needs no rounding to source rows.
    if (rows == height) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    } else {
        const SDL_Rect from = sourceRows(source.width(), source.height(), height, entry.rowsScaled, rows);
        SDL_RenderCopy(renderer, picture, &from, nullptr);
    }
    // The caller may be in the middle of drawing, and the picture is also used outside this cache,
    // so the target and the picture's settings are put back.
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    entry.bands.push_back({std::move(band), entry.rowsScaled, rows});
    // rowsScaled is also the top of the next band, so it moves on only after the band has been
    // stored with the old value.
    entry.rowsScaled += rows;
    const double micros = 1e6 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
    thisFrame_.push_back({source.path(), width, height, rows, micros});
    return true;
}

std::size_t ScaledTextureCache::pixels() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += static_cast<std::size_t>(std::get<1>(key)) * static_cast<std::size_t>(entry.rowsScaled);
    return total;
}

// Besides waiting copies and those drawn in this frame, it keeps those from the last frame at the
// previous screen size, so switching back need not scale them again. A drawnIn of 0 marks a copy
// not drawn yet.
bool ScaledTextureCache::keeps(const Entry& entry) const {
    if (entry.readied || entry.drawnIn == frame_) return true;
    return entry.drawnIn != 0 && entry.screen == previousScreen_ && entry.drawnIn == previousScreenLastFrame_;
}

void ScaledTextureCache::endFrame(int screenWidth, int screenHeight) {
    const Screen screen{screenWidth, screenHeight};
    if (screen != screen_) {
        previousScreen_ = screen_;
        // The change is noticed at the end of the first frame with the new size: if frame 42 is
        // the first, the old size was last drawn in frame 41.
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
    // Advanced only after the loop, because keeps and the screen stamp compare against the frame
    // just drawn.
    ++frame_;
    bandPixelsLeft_ = bandPixels;
    // Makes this frame's scaling records the last frame's, and the swap lets both lists reuse
    // their storage.
    lastFrame_.swap(thisFrame_);
    thisFrame_.clear();
}

}  // namespace platform
