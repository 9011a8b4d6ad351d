// Chooses what the test ads show from the game's own pictures without a frame paying for a decode: a table
// background the game has already loaded, and card faces loaded ahead, one a frame, before an ad needs them.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Resources;
}

namespace platform {

// The pictures of one ad, as resource paths.
struct TestAdArtwork {
    static constexpr int cards = 5;
    // Empty when the game has no background loaded yet: the ad then shows its plain colour.
    std::string background;
    std::array<std::string, cards> faces;
};

class TestAdArtworkPicker {
public:
    explicit TestAdArtworkPicker(std::uint64_t seed);

    // Readies a little more of the next ad's artwork, once a frame: it chooses a background among those loaded
    // when it has none yet, and loads at most one of its faces.
    void warm(engine::Resources& resources);
    // The artwork readied for the next ad (a background the game had loaded by then); readies another.
    TestAdArtwork take(const engine::Resources& resources);
    const TestAdArtwork& next() const { return next_; }
    // Whether every face of the next artwork is loaded.
    bool warmed(const engine::Resources& resources) const;

private:
    TestAdArtwork drawFaces();
    std::string loadedBackground(const engine::Resources& resources);

    std::mt19937_64 random_;
    TestAdArtwork next_;
};

}  // namespace platform
