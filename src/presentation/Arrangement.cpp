// The landscape and portrait arrangements of the piles, for either hand.
#include <array>
#include <utility>

#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "game/GameScript.h"

namespace {

// One depth for all piles, so the arrangements differ only in x and y.
constexpr float pileZ = -0.01f;

// Screens whose landscape top row sits lower to clear their system bars: (height in pixels, density).
constexpr std::array<std::pair<int, float>, 6> topSpaceOverrides{
    {{800, 1.5f}, {1600, 3.0f}, {768, 1.5f}, {1532, 3.0f}, {1536, 3.0f}, {1080, 2.0f}}};

void place(Pile& pile, float x, float y) { pile.gameobject->setPosition({x, y, pileZ}); }

}  // namespace

// A square screen counts as landscape.
void GameScript::applyArrangementForScreen() {
    if (screenWidth < screenHeight) setOrientationToPortrait();
    else setOrientationToLandscape();
}

// The flag must be set first, as both arrangements read it. Goes by the current arrangement rather
// than the screen size, so changing hands cannot turn the table.
void GameScript::changeHand(bool rightHand) {
    isRightHand = rightHand;
    if (landscape) setOrientationToLandscape();
    else setOrientationToPortrait();
}

// Finds the distance from the top of the view to the centres of the top row; a value marked as
// manual is left alone.
void GameScript::updateTopSpaceLandscape() {
    if (isTopSpaceManual) return;
    const float o = engine_.camera().orthographicSize();
    const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float H = cardHeightLandscape;
    // Only the gap above the card is scaled, not the half card height. At 0.8 of the model's
    // aspect ratio the gap becomes 1.25 times as large.
    topSpaceLandscape = o > orthographicSizeLandscapeModel
                            ? H / 2.0f + (topSpaceLandscapeModel - H / 2.0f) * ratioModel / a
                            : topSpaceLandscapeModel;
    // Runs last so that a listed screen overrides the formula; height and density must both match
    // exactly.
    for (const auto& [height, screenDensity] : topSpaceOverrides)
        if (screenHeight == height && density == screenDensity) topSpaceLandscape = 2.12f;
}

void GameScript::setOrientationToLandscape() {
    QuitHintMode();
    // Held cards land against the table they were dragged over, before its piles move.
    endDragsBeforeLayout();
    landscape = true;
    updateTopSpaceLandscape();
    cardHideYSpace = cardHideYSpaceLandScape;
    cardVisibleYSpace = 0.34f;
    cardWasteXSpace = 0.29f;
    const float y = engine_.camera().orthographicSize() - topSpaceLandscape;
    const bool right = isRightHand;
    place(*deckPile, right ? 5.6f : -5.6f, y);
    // Left-handed with three cards drawn, the pile shifts by two waste spacings, from -4.4 to
    // -3.82, which leaves room for the fan beside the deck.
    place(*wastePile, right ? 4.4f : (cardsToDraw == 3 ? 2.0f * 0.29f - 4.4f : -4.4f), y);
    static constexpr std::array<float, 7> tableRight{-3.2f, -2.25f, -1.3f, -0.35f, 0.6f, 1.55f, 2.5f};
    // The right-handed columns negated and reversed, so column 0 stays leftmost for either hand.
    static constexpr std::array<float, 7> tableLeft{-2.5f, -1.55f, -0.6f, 0.35f, 1.3f, 2.25f, 3.2f};
    for (int i = 0; i < 7; ++i) place(*tablePile[i], right ? tableRight[i] : tableLeft[i], y);
    // One column beside the tableau, red and black alternating from the top: diamonds, spades, hearts, clubs.
    const float x = right ? -4.5f : 4.5f;
    // The index follows the suit, not the place: pile 2 takes the second row and pile 1 the third.
    place(*suitPile[0], x, y);
    place(*suitPile[2], x, y - 1.34f);
    place(*suitPile[1], x, y - 2.68f);
    place(*suitPile[3], x, y - 4.02f);
    updateCardsAndPiles(true);
    arrangeInterface(true);
}

void GameScript::setOrientationToPortrait() {
    QuitHintMode();
    endDragsBeforeLayout();
    const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Wider portrait screens pack face-down cards tighter: 3:4 is 0.75 and gets 0.18, 9:16 is
    // about 0.56 and gets 0.30.
    cardHideYSpace = ratio > 0.63f ? 0.18f : 0.30f;
    cardHideYSpacePortrait = cardHideYSpace;
    cardVisibleYSpace = 0.62f;
    cardWasteXSpace = 0.52f;
    landscape = false;
    const float o = engine_.camera().orthographicSize();
    // A copy, given the game's own screen size so that the banner height matches the size being
    // arranged.
    engine::DeviceInfo device = engine_.device();
    device.screenWidth = screenWidth;
    device.screenHeight = screenHeight;
    const float bannerPixels = static_cast<float>(bannerHeightInPixel(device));
    // The view is 2 * o units high, so with o at 10 and 2000 pixels of height a 100-pixel banner
    // lowers the piles by 1 unit.
    const float banner = 2.0f * o / static_cast<float>(screenHeight) * bannerPixels;
    const float top = o - topSpacePortrait - banner;
    const float row = top - 2.8f;
    static constexpr std::array<float, 7> tableX{-5.12f, -3.42f, -1.72f, -0.02f, 1.68f, 3.38f, 5.08f};
    for (int i = 0; i < 7; ++i) place(*tablePile[i], tableX[i], row);
    // The tableau stays put for either hand; only the top row changes sides.
    const bool right = isRightHand;
    place(*deckPile, right ? 5.08f : -5.08f, top);
    place(*wastePile, right ? 3.0f : (cardsToDraw == 3 ? -2.06f : -3.0f), top);
    // Four columns of the top row, red and black alternating from the left: diamonds, spades, hearts, clubs.
    static constexpr std::array<float, 4> suitRight{-5.12f, -1.72f, -3.42f, -0.02f};
    // Shifted rather than mirrored, so the suits keep their order from left to right.
    static constexpr std::array<float, 4> suitLeft{0.02f, 3.42f, 1.72f, 5.12f};
    for (int s = 0; s < 4; ++s) place(*suitPile[s], right ? suitRight[s] : suitLeft[s], top);
    updateCardsAndPiles(false);
    arrangeInterface(false);
}
