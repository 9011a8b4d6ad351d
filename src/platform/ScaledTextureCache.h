// For software drawing: copies of pictures already scaled to the size they are drawn at. Stretching a picture
// costs far more than copying it, and most pictures (table, cards) are drawn at one size frame after frame.
// Held: what the last frame drew, what the last frame at the screen's previous size drew, and at most
// readiedLimit copies readied ahead; a felt covering a 2400x1080 screen is 13 MB, in portrait 41 MB. A copy readied
// ahead is scaled in bands of at most bandPixels a frame, so readying it costs no frame more than a few ms.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/SdlHandles.h"

namespace platform {

class SdlTexture;

// Rows of a scaled copy, top down; each band is a texture of its own, so readying a copy ahead allocates no more
// in a frame than it scales.
struct ScaledBand {
    TexturePtr texture;
    int top = 0;
    int rows = 0;
};

class ScaledTextureCache {
public:
    // One picture scaled anew, for the measurements of frame cost.
    struct Scaling {
        std::string picture;
        int width = 0;
        int height = 0;
        // The rows of the copy scaled in this step: all of them, or a band of a copy being readied.
        int rows = 0;
        double micros = 0.0;
    };
    // Copies readied ahead and not drawn yet: the table for the other orientation, an ad's backdrop, ...
    static constexpr std::size_t readiedLimit = 4;
    // About 3 ms of scaling and allocating on a desktop core: with the frame of play it readies, within 8 ms.
    static constexpr std::size_t bandPixels = 600'000;

    // The picture scaled to width x height with the renderer's own scaler, or null when it cannot be made; a copy
    // still being readied is finished at once. Switches the render target and back, which clears the clip rectangle.
    const std::vector<ScaledBand>* get(SDL_Renderer* renderer, const SdlTexture& source, int width, int height);
    // Makes the copy ahead of the frame that first draws it and keeps it, unused, until a frame does. At most
    // readiedLimit copies wait so: readying one more lets the longest waiting go. Each call scales the copy's next
    // band, within bandPixels a frame for all copies: call it every frame until the copy is drawn.
    void prepare(SDL_Renderer* renderer, const SdlTexture& source, int width, int height);
    // Drops the copies the frame did not use: sizes in passing (a card turning over) are not kept. The copies the
    // last frame at the screen size before this one drew stay, so turning the screen back scales nothing.
    void endFrame(int screenWidth, int screenHeight);
    std::size_t size() const { return entries_.size(); }
    // The pixels of all the copies held, four bytes each.
    std::size_t pixels() const;
    // The pictures scaled since the frame before the last one ended: by the last frame and what readied ahead of it.
    const std::vector<Scaling>& lastFrameScalings() const { return lastFrame_; }

private:
    using Key = std::tuple<unsigned long, int, int>;
    using Screen = std::pair<int, int>;
    struct Entry {
        std::vector<ScaledBand> bands;
        // The frame that last drew it and the screen size it had; a waiting copy has its place in the queue.
        std::uint64_t drawnIn = 0;
        Screen screen{};
        std::uint64_t readied = 0;
        // Rows from the top already scaled, in bands.
        int rowsScaled = 0;
    };
    // False when the band's texture cannot be made.
    bool scaleRows(SDL_Renderer* renderer, const SdlTexture& source, const Key& key, Entry& entry, int rows);
    void queue(Entry& entry);
    void dropLongestWaiting();
    bool keeps(const Entry& entry) const;

    std::map<Key, Entry> entries_;
    // Frames are counted from 1, so a copy never drawn has drawnIn 0.
    std::uint64_t frame_ = 1;
    std::uint64_t lastReadied_ = 0;
    std::size_t bandPixelsLeft_ = bandPixels;
    Screen screen_{};
    Screen previousScreen_{};
    std::uint64_t previousScreenLastFrame_ = 0;
    std::vector<Scaling> thisFrame_;
    std::vector<Scaling> lastFrame_;
};

}  // namespace platform
