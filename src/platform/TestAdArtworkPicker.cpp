/*
 * Keeps one ad's artwork drawn in advance as paths, and loads its faces over successive calls to
 * warm. Taking the artwork hands out those paths and at once draws the faces of the next ad, whose
 * background stays empty until a loaded one is found. Drawing and background choice share one
 * seeded generator, so the order of calls affects the picks.
 */
#include "platform/TestAdArtworkPicker.h"

#include <vector>

#include "engine/Resources.h"

namespace platform {

namespace {

constexpr int backgrounds = 12;
constexpr int cardSets = 6;
// Ten, jack, queen, king and ace of one suit.
constexpr int showcaseRanks[TestAdArtwork::cards] = {10, 11, 12, 13, 1};

std::string facePath(int cardSet, int suit, int rank) {
    // Sets 3 and 6 draw every card; the others share their ace to ten.
    const bool ownFace = cardSet == 3 || cardSet == 6 || rank > 10;
    // In set 4, suit 2, the ten comes from Set0/2_10 and the queen from Set4/2_12; the ace has
    // rank 1, so it counts as a low card.
    return "Textures/Cards/HD/Set" + std::to_string(ownFace ? cardSet : 0) + "/" + std::to_string(suit) + "_" +
           std::to_string(rank);
}

}  // namespace

TestAdArtworkPicker::TestAdArtworkPicker(std::uint64_t seed) : random_(seed) { next_ = drawFaces(); }

TestAdArtwork TestAdArtworkPicker::drawFaces() {
    std::uniform_int_distribution<int> set(1, cardSets), suit(0, 3);
    const int chosenSet = set(random_);
    const int chosenSuit = suit(random_);
    TestAdArtwork art;
    for (int i = 0; i < TestAdArtwork::cards; ++i) art.faces[i] = facePath(chosenSet, chosenSuit, showcaseRanks[i]);
    return art;
}

void TestAdArtworkPicker::warm(engine::Resources& resources) {
    if (next_.background.empty()) next_.background = loadedBackground(resources);
    for (const std::string& face : next_.faces) {
        // Faces already loaded are passed over, so the one load a call allows goes to the first
        // one missing.
        if (resources.find(face)) continue;
        resources.texture(face);
        return;
    }
}

bool TestAdArtworkPicker::warmed(const engine::Resources& resources) const {
    for (const std::string& face : next_.faces)
        if (!resources.find(face)) return false;
    return true;
}

std::string TestAdArtworkPicker::loadedBackground(const engine::Resources& resources) {
    // A full-size background takes tens of milliseconds to decode, so only those the game has shown qualify.
    std::vector<std::string> loaded;
    for (int n = 1; n <= backgrounds; ++n) {
        const std::string path = "Textures/Backgrounds/background" + std::to_string(n);
        const engine::Texture* texture = resources.find(path);
        if (texture && !texture->empty()) loaded.push_back(path);
    }
    if (loaded.empty()) return {};
    // Both ends of the distribution are inclusive, hence the minus one; the empty check above
    // keeps it from wrapping round.
    return loaded[std::uniform_int_distribution<std::size_t>(0, loaded.size() - 1)(random_)];
}

TestAdArtwork TestAdArtworkPicker::take(const engine::Resources& resources) {
    TestAdArtwork art = next_;
    if (art.background.empty()) art.background = loadedBackground(resources);
    next_ = drawFaces();
    return art;
}

}  // namespace platform
