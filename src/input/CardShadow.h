// The soft shadow a lifted card or run casts on the table, so it reads as picked up. It is drawn with the world
// but is no object of the scene, so nothing of the table, its rules or its dumps sees it: it follows the cards
// while the finger holds them, fades as they slide to where they land, and goes once they lie there.
#pragma once

#include <vector>

#include "engine/Vec3.h"

namespace engine {
class Engine;
class SceneObject;
class Texture;
struct DepthQuad;
}  // namespace engine

class CardShadow {
public:
    // How far the shadow falls beyond a held card, down and to the right, as shares of the card's width.
    static constexpr float offsetDown = 0.09f;
    static constexpr float offsetRight = 0.045f;
    // The blur beyond the card's edge, as the pictures are drawn: 28 pixels around a 154-pixel card.
    static constexpr float marginShare = 28.0f / 154.0f;
    // Table units from its landing place at which a sliding card's shadow starts to fade.
    static constexpr float fadeDistance = 0.4f;

    explicit CardShadow(engine::Engine& engine) : engine_(engine) {}
    ~CardShadow();
    CardShadow(const CardShadow&) = delete;
    CardShadow& operator=(const CardShadow&) = delete;

    // The cards in the finger, the bottom one first: the shadow lies under them at full strength.
    void lift(std::vector<const engine::SceneObject*> cards);
    // The cards let go, sliding to `destinations` (one per card, as lifted): the shadow fades as they near them
    // and goes once they stop.
    void land(std::vector<engine::Vec3> destinations);
    // Between a lift and the end of the landing.
    bool casting() const { return !cards_.empty(); }
    // How dark the shadow is drawn, 0 to 1.
    float strength() const;

private:
    bool draw(std::vector<engine::DepthQuad>& out);
    void loadPieces();

    engine::Engine& engine_;
    std::vector<const engine::SceneObject*> cards_;
    // Empty while the finger holds the cards.
    std::vector<engine::Vec3> destinations_;
    int drawing_ = 0;
    // Top, middle and bottom, the middle stretched along a run.
    const engine::Texture* pieces_[3] = {};
};
