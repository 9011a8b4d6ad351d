// Screen metrics, pile placement for both orientations and hands, card placement and the waste corrections.
#include <map>

#include "ads/MaxMediationController.h"
#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "engine/DeviceInfo.h"
#include "input_fixture.h"
#include "table_fixture.h"

namespace {

using Positions = std::map<std::string, std::pair<float, float>>;

// Landscape rows sit at y = 3.46 - 1.84 = 1.62 on 16:9; portrait rows below a 72-pixel banner on 720 x 1280.
constexpr float landscapeY = 1.62f;
// The camera's half height is 10.93531 at 720 x 1280, so 72 of the 1280 pixels take 1.23022 units.
// The top row's centres lie 1.9 below that line: 10.93531 - 1.23022 - 1.9 = 7.80509.
constexpr float portraitTop = 7.80509f;
// The table piles start 2.8 below the top row. Both values hold only for this window size and
// banner height.
constexpr float portraitRow = 5.00509f;

// The table columns are 0.95 apart and the foundations 1.34 apart, down to 1.62 - 4.02 = -2.40.
// The waste needs no parameter here, as its place is the same for draw one and draw three.
Positions landscapeRight() {
    const float y = landscapeY;
    return {{"PileDeck", {5.6f, y}},         {"PileWaste", {4.4f, y}},          {"PileTable7", {2.5f, y}},
            {"PileTable6", {1.55f, y}},      {"PileTable5", {0.6f, y}},         {"PileTable4", {-0.35f, y}},
            {"PileTable3", {-1.3f, y}},      {"PileTable2", {-2.25f, y}},       {"PileTable1", {-3.2f, y}},
            {"PileDiamond", {-4.5f, y}},     {"PileSpade", {-4.5f, y - 1.34f}}, {"PileHeart", {-4.5f, y - 2.68f}},
            {"PileClub", {-4.5f, y - 4.02f}}};
}

// Deck and foundations change sides by a change of sign, but the table is not mirrored: the seven
// columns keep their order from left to right and shift by 0.7, so PileTable1 goes from -3.2 to
// -2.5. The waste depends on the draw mode, so the caller passes its x.
Positions landscapeLeft(float wasteX) {
    const float y = landscapeY;
    return {{"PileDeck", {-5.6f, y}},       {"PileWaste", {wasteX, y}},       {"PileTable7", {3.2f, y}},
            {"PileTable6", {2.25f, y}},     {"PileTable5", {1.3f, y}},        {"PileTable4", {0.35f, y}},
            {"PileTable3", {-0.6f, y}},     {"PileTable2", {-1.55f, y}},      {"PileTable1", {-2.5f, y}},
            {"PileDiamond", {4.5f, y}},     {"PileSpade", {4.5f, y - 1.34f}}, {"PileHeart", {4.5f, y - 2.68f}},
            {"PileClub", {4.5f, y - 4.02f}}};
}

// The table row is the same for both hands. In the top row the foundations keep their order and
// shift by 5.14, PileDiamond from -5.12 to 0.02, while the deck takes the opposite end. The
// waste's x varies with hand and draw mode and comes from the caller.
Positions portrait(bool right, float wasteX) {
    const float top = portraitTop;
    const float row = portraitRow;
    Positions p{{"PileTable1", {-5.12f, row}}, {"PileTable2", {-3.42f, row}},
                {"PileTable3", {-1.72f, row}}, {"PileTable4", {-0.02f, row}},
                {"PileTable5", {1.68f, row}},  {"PileTable6", {3.38f, row}},
                {"PileTable7", {5.08f, row}},  {"PileDeck", {right ? 5.08f : -5.08f, top}},
                {"PileWaste", {wasteX, top}}};
    if (right) {
        p.insert({{"PileDiamond", {-5.12f, top}},
                  {"PileSpade", {-3.42f, top}},
                  {"PileHeart", {-1.72f, top}},
                  {"PileClub", {-0.02f, top}}});
    } else {
        p.insert({{"PileDiamond", {0.02f, top}},
                  {"PileSpade", {1.72f, top}},
                  {"PileHeart", {3.42f, top}},
                  {"PileClub", {5.12f, top}}});
    }
    return p;
}

// Every problem of the cards' layout, empty when there is none: a card outside the window, away from the place
// its pile gives it, or not yet at rest there; a card in no pile or in two.
std::string misplacedCards(const GameScript& game, const engine::Camera& camera) {
    // Findings are collected as text instead of failing at the first one, so comparing the result
    // with an empty string prints every misplaced card at once.
    std::ostringstream out;
    const float halfHeight = camera.orthographicSize();
    const float halfWidth = halfHeight * camera.aspect();
    // Half sizes, because a card's position is its centre.
    const float cardW = (game.landscape ? GameScript::cardWidthLandscape : GameScript::cardWidthPortrait) / 2.0f;
    const float cardH = (game.landscape ? GameScript::cardHeightLandscape : GameScript::cardHeightPortrait) / 2.0f;
    constexpr float tolerance = 1e-4f;
    int cards = 0;
    for (const auto& pile : game.pileList) {
        // Places and cards are matched by index, so the pile has to give a resting place for each
        // card it holds.
        const std::vector<engine::Vec2> places = pile->restingPlaces();
        for (std::size_t i = 0; i < pile->cards.size(); ++i, ++cards) {
            const Card& c = *pile->cards[i];
            const std::string where = pile->getPileName() + " " + codeOf(c) + ": ";
            const engine::Vec3 at = c.gameobject->position();
            // A card names a single pile, so one listed in two piles is caught here for at least
            // one of them, even when another card is missing and the total is still 52.
            if (c.getPile() != pile.get()) out << where << "names another pile; ";
            // The waste lays its fan over its resting places across the table, so only its height is checked.
            const bool offPlace = std::abs(c.destinationPosition.y - places[i].y) > tolerance ||
                                  (pile.get() != game.wastePile &&
                                   std::abs(c.destinationPosition.x - places[i].x) > tolerance);
            if (offPlace) out << where << "off its place; ";
            // The card's real position is compared with its destination, depth included, so
            // callers let the moves finish first unless they expect the cards to be placed at
            // once.
            if ((at - c.destinationPosition).length() > tolerance) out << where << "not at rest; ";
            // The sides are symmetric and need one test; top and bottom are tested apart. A card
            // that just touches the edge passes, which the closed-up pile below relies on.
            if (std::abs(at.x) + cardW > halfWidth + tolerance || at.y + cardH > halfHeight + tolerance ||
                at.y - cardH < -halfHeight - tolerance)
                out << where << "outside the window at " << at.x << ", " << at.y << "; ";
        }
    }
    if (cards != 52) out << cards << " cards in the piles; ";
    return out.str();
}

// The gap between the last card's lower edge and the window's.
float marginBelow(const Pile& pile, const engine::Camera& camera) {
    // The window's lower edge is at minus the half height, hence the plus sign. The result is 0
    // when the card touches the edge and negative when it hangs over. It uses the landscape card
    // height, so it holds for that orientation only, and the pile must not be empty.
    return pile.lastCard()->destinationPosition.y - GameScript::cardHeightLandscape / 2.0f + camera.orthographicSize();
}

// Lists the destinations pile by pile in the order of pileList, then in each pile's card order.
// The entries carry no card names, so two lists are equal when the same slots are filled at the
// same places.
std::vector<engine::Vec3> destinations(const GameScript& game) {
    std::vector<engine::Vec3> out;
    for (const auto& pile : game.pileList)
        for (const Card* c : pile->cards) out.push_back(c->destinationPosition);
    return out;
}

}  // namespace

TEST_F(TableTest, CameraAndBackgroundFollowTheScreenShape) {
    struct Case {
        int w, h;
        float size, scaleX, scaleY, posY;
    };
    const Case cases[] = {
        {1280, 720, 3.46f, 12.40222f, 7.02f, 0.0f},           // 16:9 exactly in single precision
        {2560, 1080, 3.46f, 16.50296f, 9.32667f, -1.15333f},  // wider: overhangs at the bottom
        {1024, 768, 4.61333f, 16.50296f, 9.32667f, 0.0f},     // 4:3
        {1280, 800, 3.84444f, 13.76914f, 7.78889f, 0.0f},     // 16:10
        {720, 1280, 10.93531f, 38.88110f, 21.97062f, 0.0f},   // 9:16 portrait: no side margin
        {800, 800, 6.15111f, 21.87062f, 12.40222f, 0.0f},     // square counts as portrait here
    };
    startGame(1280, 720);
    for (const auto& c : cases) {
        // One running game is resized from case to case, so each case also checks that nothing of
        // the previous shape stays behind after a single frame.
        resize(c.w, c.h);
        run(frame);
        EXPECT_NEAR(engine->camera().orthographicSize(), c.size, 1e-4f) << c.w << "x" << c.h;
        expectNear(game->backgroundTable->localScale(), {c.scaleX, c.scaleY, 1.0f});
        EXPECT_NEAR(game->backgroundTable->localPosition().y, c.posY, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(game->screenWidth, c.w);
    }
}

// The same window whose background is sized as for portrait still gets the landscape piles: the
// two decisions treat a square differently.
TEST_F(TableTest, SquareScreenGetsTheLandscapeArrangement) {
    startGame(800, 800);
    EXPECT_TRUE(game->landscape);
    EXPECT_NEAR(engine->camera().orthographicSize(), 6.15111f, 1e-4f);
}

// The limit lies between widths of 973 and 974 pixels. Growing the window of a running game past
// it changes nothing; only a new start decides again.
TEST_F(TableTest, TextureQualityIsDecidedOnceFromTheStartWidth) {
    startGame(973, 600);
    EXPECT_FALSE(game->HDCards);
    // A find result of 0 means the path begins with this folder, not merely that it contains it.
    EXPECT_EQ(game->cardList.front()->front->path().find("Textures/Cards/SD/"), 0u);
    resize(1280, 720);
    run(frame);
    EXPECT_FALSE(game->HDCards);
    startGame(974, 600);
    EXPECT_TRUE(game->HDCards);
}

// Draw mode matters only to the left-handed waste. In landscape it moves right by 0.58, two fan
// steps of 0.29, so the fan's far end is at -3.82 - 0.58 = -4.4, the draw-one place.
TEST_F(TableTest, PilePositionsForEachOrientationHandAndDrawMode) {
    struct Case {
        int w, h;
        bool right;
        int draw;
        Positions expected;
    };
    const Case cases[] = {
        {1280, 720, true, 1, landscapeRight()},         {1280, 720, true, 3, landscapeRight()},
        {1280, 720, false, 1, landscapeLeft(-4.4f)},    {1280, 720, false, 3, landscapeLeft(-3.82f)},
        {720, 1280, true, 1, portrait(true, 3.0f)},     {720, 1280, true, 3, portrait(true, 3.0f)},
        {720, 1280, false, 1, portrait(false, -3.06f)},  // the new-game correction, not the arrangement's -3.0
        {720, 1280, false, 3, portrait(false, -2.06f)},
    };
    for (const auto& c : cases) {
        // Hand and draw mode are set in the callback because the start's own arrangement has to
        // use them; set after the start they would need another arrangement.
        startGameWith(c.w, c.h, [&](GameScript& g) {
            g.isRightHand = c.right;
            g.cardsToDrawNext = c.draw;
        });
        for (const auto& [name, xy] : c.expected) {
            const engine::Vec3 at = pile(name).position();
            EXPECT_NEAR(at.x, xy.first, 1e-4f)
                << name << " " << c.w << "x" << c.h << " right " << c.right << " draw " << c.draw;
            EXPECT_NEAR(at.y, xy.second, 1e-4f) << name << " " << c.w << "x" << c.h << " right " << c.right;
            EXPECT_NEAR(at.z, -0.01f, 1e-6f) << name;
        }
    }
}

// The same portrait window gives two places for this waste: -3.06 after a new game and -3.0 after
// turning the screen and back, since a rotation applies the arrangement without the new-game
// correction.
TEST_F(TableTest, RotationPutsTheLeftHandedDrawOneWasteAtItsArrangedPlace) {
    startGameWith(720, 1280, [](GameScript& g) { g.isRightHand = false; });
    EXPECT_NEAR(pile("PileWaste").position().x, -3.06f, 1e-5f);
    resize(1280, 720);
    run(frame);
    EXPECT_NEAR(pile("PileWaste").position().x, -4.4f, 1e-5f);
    resize(720, 1280);
    run(frame);
    EXPECT_NEAR(pile("PileWaste").position().x, -3.0f, 1e-5f);
}

TEST_F(TableTest, HandednessInPortraitMovesOnlyTheTopRowPiles) {
    startGame(720, 1280);
    settle();
    std::map<std::string, engine::Vec3> before;
    // Positions are kept by pile name, so the comparison doesn't depend on the order of the list.
    for (const auto& p : game->pileList) before[p->getPileName()] = p->position();
    game->changeHand(false);
    EXPECT_FALSE(game->landscape);
    for (const auto& p : game->pileList) {
        // The seven table piles must stay exactly where they were, while deck, waste and the four
        // foundations must all move. This needs a game that starts right-handed.
        const bool moves = !p->getPileName().starts_with("PileTable");
        EXPECT_EQ(p->position() != before[p->getPileName()], moves) << p->getPileName();
    }
}

// Without an override the space grows with the camera's half height, by about 0.3466 per unit
// above 3.46. At 4:3 the half height is 1.15333 larger, which adds 0.39973 to 1.84. The denser
// screens in the table get 2.12 whatever their aspect.
TEST_F(TableTest, LandscapeTopSpaceFollowsTheAspectAndDeviceOverrides) {
    struct Case {
        int w, h;
        float density;
        float topSpace;
    };
    const Case cases[] = {
        {1280, 720, 1.0f, 1.84f},  {1024, 768, 1.0f, 2.23973f}, {1280, 800, 1.0f, 1.97324f},
        {1920, 1080, 1.0f, 1.84f}, {1920, 1080, 2.0f, 2.12f},   {1280, 800, 1.5f, 2.12f},
        {1280, 768, 1.5f, 2.12f},  {1280, 768, 1.0f, 1.91995f},
    };
    for (const auto& c : cases) {
        startGameWith(c.w, c.h, [&](GameScript& g) { g.density = c.density; });
        EXPECT_NEAR(game->topSpaceLandscape, c.topSpace, 1e-4f) << c.w << "x" << c.h << " density " << c.density;
        // The deck has to follow the space: at 1280 x 720 it lies at 3.46 - 1.84 = 1.62, the
        // landscape row used above.
        EXPECT_NEAR(pile("PileDeck").position().y, engine->camera().orthographicSize() - c.topSpace, 1e-4f);
    }
    // With the manual flag the given 1.5 survives the start, where the same window would otherwise
    // get 2.23973.
    startGameWith(1024, 768, [](GameScript& g) {
        g.isTopSpaceManual = true;
        g.topSpaceLandscape = 1.5f;
    });
    EXPECT_FLOAT_EQ(game->topSpaceLandscape, 1.5f);
}

// Only the face-down step depends on the portrait window's shape: 768 / 1024 = 0.75 gives 0.18,
// while 630 / 1000 still gives the phone's 0.30.
TEST_F(TableTest, SpacingOfEachArrangement) {
    struct Case {
        int w, h;
        float hide, visible, waste;
    };
    const Case cases[] = {
        {1280, 720, 0.13f, 0.34f, 0.29f},
        {720, 1280, 0.30f, 0.62f, 0.52f},
        {630, 1000, 0.30f, 0.62f, 0.52f},  // exactly 0.63 is not above it
        {768, 1024, 0.18f, 0.62f, 0.52f},  // a 3:4 tablet
    };
    for (const auto& c : cases) {
        startGame(c.w, c.h);
        EXPECT_FLOAT_EQ(game->cardHideYSpace, c.hide) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(game->cardVisibleYSpace, c.visible);
        EXPECT_FLOAT_EQ(game->cardWasteXSpace, c.waste);
    }
    // The deal resets the stored portrait step after the start's arrangement; the next arrangement stores it again.
    EXPECT_FLOAT_EQ(game->cardHideYSpacePortrait, 0.30f);
    // The loop's last game, 768 x 1024, is still running here, which is why 0.18 is expected. A
    // case added behind it would change this value.
    game->setOrientationToPortrait();
    EXPECT_FLOAT_EQ(game->cardHideYSpacePortrait, 0.18f);
}

TEST_F(TableTest, RotationMidDealPutsEveryCardInItsNewSlotAtOnce) {
    startGame(1280, 720);
    // Long enough for cards to be under way and short enough that the deal is still going on,
    // which the check of distributing below confirms.
    run(0.4);
    resize(720, 1280);
    run(frame);
    EXPECT_FALSE(game->landscape);
    for (const auto& p : game->pileList) {
        EXPECT_EQ(p->gameobject->localScale(), GameScript::cardScalePortrait);
        const engine::Vec3 marker = p->position();
        float offset = 0.0f;
        for (const Card* card : p->cards) {
            // The offset is the sum of the steps of the cards beneath, so the first card lies on
            // the marker. Deck, waste and foundations ignore it and keep their cards on the
            // marker's height.
            const float y = p->getPileName().starts_with("PileTable") ? marker.y - offset : marker.y;
            expectNear(card->gameobject->position(), {marker.x, y, card->destinationPosition.z});
            // With destination and previous position equal and no tween running, nothing can pull
            // the card back towards its landscape slot.
            expectNear(card->destinationPosition, card->previousPosition);
            EXPECT_FALSE(engine->tweens().isRunning(card->currentMove)) << card->stringId;
            EXPECT_EQ(card->gameobject->localScale(), GameScript::cardScalePortrait);
            offset += card->isVisible() ? game->cardVisibleYSpace : game->cardHideYSpace;
        }
    }
    EXPECT_TRUE(game->distributing);
    // The rest of the deal must still finish in the new orientation and turn up the last card of
    // the seventh pile.
    settle();
    EXPECT_TRUE(pile("PileTable7").lastCard()->isVisible());
}

TEST_F(TableTest, RotationOfAWonGameKeepsCardsOutOfView) {
    startGame(1280, 720);
    settle();
    // The state is set by hand to avoid playing a whole game; the rotation must then leave the
    // cards at their parking place.
    game->gameState = GameState::gamewon;
    resize(720, 1280);
    run(frame);
    for (const auto& card : game->cardList) expectNear(card->gameobject->position(), {50.0f, 50.0f, 0.0f});
    const Card* top = pile("PileTable1").lastCard();
    // The destinations are still worked out for the new orientation, although the cards themselves
    // don't go there.
    EXPECT_NEAR(top->destinationPosition.x, -5.12f, 1e-4f);
}

// The fan is three slots wide and fills from its far end: the card i places below the top lies
// min(2, 3 - visible + i) steps to the left. With two visible cards the top one is 1 step away and
// the next two are 2 steps away.
TEST_F(TableTest, DrawThreeWasteFanShiftsOnlyTheVisibleCards) {
    struct Case {
        int visible;
        std::vector<float> offsets;  // x of the top three waste cards from the top, minus the waste's x
    };
    const float s = 0.29f;
    const Case cases[] = {
        {1, {-2 * s, -2 * s, -2 * s}},
        {2, {-s, -2 * s, -2 * s}},
        {3, {0.0f, -s, -2 * s}},
    };
    for (const auto& c : cases) {
        startGameWith(1280, 720, [](GameScript& g) { g.cardsToDrawNext = 3; });
        settle();
        Pile& waste = pile("PileWaste");
        // Cards go straight from the deck to the waste, not through a draw, so the number of
        // visible cards has to be set by hand afterwards.
        for (int i = 0; i < 5; ++i) waste.addCard(game->deckPile->getCard());
        game->nbVisibleCardOnWaste = c.visible;
        // The positions are read without waiting, so this call has to put the cards in place at
        // once and not start a move.
        game->updateCardsAndPiles(true);
        const float x = waste.position().x;
        for (int i = 0; i < 3; ++i) {
            const Card* card = waste.cards[waste.cards.size() - 1 - i];
            EXPECT_NEAR(card->gameobject->position().x - x, c.offsets[i], 1e-5f) << c.visible << " card " << i;
            EXPECT_NEAR(card->destinationPosition.x - x, c.offsets[i], 1e-5f);
        }
    }
}

// The height is 60 or 120 times the density, which is dpi / 160, plus the whole part of that
// density. At 240 dpi the density is 1.5, so a phone gets 90 + 1 and a tablet 180 + 1. The 72
// pixels of the third case are the banner assumed by the portrait positions.
TEST_F(TableTest, BannerHeightFollowsDensityAndTheTabletTest) {
    struct Case {
        int w, h;
        float dpi;
        int pixels;
    };
    const Case cases[] = {
        {1080, 1920, 480.0f, 183},  // phone: 60 x 3 + 3
        {1536, 2048, 240.0f, 181},  // tablet: 120 x 1.5 + 1
        {720, 1280, 96.0f, 72},     // a desktop window is tablet-sized: 120 x 0.6 + 0
        {480, 800, 240.0f, 91},     // small phone: 60 x 1.5 + 1
    };
    for (const auto& c : cases) {
        engine::DeviceInfo device;
        device.screenWidth = c.w;
        device.screenHeight = c.h;
        device.dpi = c.dpi;
        EXPECT_EQ(MaxMediationController::GetBannerHeightInPixel(device), c.pixels) << c.dpi;
    }
}

// The last case has the letters in lower case and not at the start, and must not count as a match.
TEST_F(TableTest, KindleModels) {
    struct Case {
        const char* model;
        bool kindle;
    };
    const Case cases[] = {{"Amazon KFTRWI", true}, {"KFMUWI", true},   {"Kindle Fire HDX", true},
                          {"Fire HD 10", true},    {"Pixel 7", false}, {"my kf", false}};
    for (const auto& c : cases) EXPECT_EQ(GameScript::isKindleModel(c.model), c.kindle) << c.model;
}

// Phones and tablets either way up, a small landscape screen, both hands, each developer deal and a fanned
// draw-three waste: every card lies wholly inside the window, where its pile puts it.
TEST_F(TableTest, EveryCardOfEveryDeveloperDealStaysInTheWindow) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {720, 1280}, {1080, 2340}, {2048, 1536}, {800, 480}};
    for (const auto& [w, h] : sizes) {
        startGameWith(w, h, [](GameScript& g) { g.cardsToDrawNext = 3; });
        settle();
        for (const bool right : {true, false}) {
            game->changeHand(right);
            for (const std::string& deal : GameScript::debugDealNames()) {
                // The trace names window, hand and deal in a failure, since the one check below
                // runs for all of them.
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (right ? " right " : " left ") + deal);
                game->playDebugDeal(deal);
                // A deal can bring up a popup, which is closed before waiting for the cards.
                if (game->currentPopup != GameScript::Popup::none) game->hideCurrentPopup();
                settle();
                if (deal == "pileplacement") {
                    for (int i = 0; i < 3; ++i) game->drawCard(3);
                    settle();
                    // Makes sure the fan is really spread before its cards are checked; with fewer
                    // visible cards the case would prove less.
                    ASSERT_EQ(game->nbVisibleCardOnWaste, 3);
                }
                EXPECT_EQ(misplacedCards(*game, engine->camera()), "");
            }
        }
    }
}

// The tallest pile: a king to ace run on six face-down cards.
class DeepestPileTest : public InputTest {
protected:
    // Seven cards and a run of twelve, with the run one drag away from the king. The places before
    // any move are kept so that a full undo can be compared with them.
    void SetUp() override {
        InputTest::SetUp();
        layout({{"PileTable7", "-2c -3c -4c -5c -6c -7c Kh"}, {"PileTable1", "Qs Jh 10s 9h 8s 7h 6s 5h 4s 3h 2s Ad"}});
        laidOut = destinations(*game);
    }
    void moveTheRunOntoTheKing() {
        // The queen is dropped one arrangement step below the king, where the next card of an open
        // pile would lie. A failed ASSERT leaves only this helper, not the test that called it.
        dragTo(card("Qs"), seven().lastCard()->gameobject->position() - engine::Vec3{0.0f, 0.34f, 0.0f});
        settle();
        ASSERT_EQ(seven().count(), 19);
    }
    Pile& seven() { return *game->tablePile[6]; }
    // The steps between the resting places of a pile's cards, bottom first.
    std::vector<float> steps(const Pile& p) const {
        std::vector<float> out;
        // Starts at the second card, so an empty pile or a single card gives no steps. Steps are
        // positive, as later cards lie lower.
        for (std::size_t i = 1; i < p.cards.size(); ++i)
            out.push_back(p.cards[i - 1]->destinationPosition.y - p.cards[i]->destinationPosition.y);
        return out;
    }
    // Heights alone, for comparisons across a change of hand, where the x of the piles differs.
    static std::vector<float> restingYs(const Pile& p) {
        std::vector<float> out;
        for (const Card* c : p.cards) out.push_back(c->destinationPosition.y);
        return out;
    }
    std::vector<engine::Vec3> laidOut;
};

TEST_F(DeepestPileTest, ClosesUpEvenlySoItsLastCardEndsOnTheWindowsEdge) {
    // Twelve cards fit at 1280x720: the arrangement's steps, exactly.
    for (const float step : steps(*game->tablePile[0])) EXPECT_NEAR(step, 0.34f, 1e-6f);
    game->searchHintMoves();
    const auto hint = std::find_if(game->hintMoveList.begin(), game->hintMoveList.end(),
                                   [&](const HintMove& m) { return m.getCard() == &card("Qs"); });
    ASSERT_NE(hint, game->hintMoveList.end());
    // Copied before the list is cleared, because clearing destroys the entry the iterator points
    // to.
    const engine::Vec3 hinted = hint->offset;
    game->hintMoveList.clear();

    moveTheRunOntoTheKing();
    EXPECT_EQ(misplacedCards(*game, engine->camera()), "");
    // With open steps the last card's centre would lie 6 x 0.13 + 12 x 0.34 = 4.86 below 1.62, at
    // -3.24. That is only 0.22 above the window's edge, less than half a card, so the pile has to
    // close up until the margin is 0.
    EXPECT_NEAR(marginBelow(seven(), engine->camera()), 0.0f, 1e-4f);
    // Face-down and face-up steps shrink by the same factor, so the pile keeps its look.
    const std::vector<float> closed = steps(seven());
    const float scale = closed.front() / 0.13f;
    // Guards the loop below, which would also pass for a pile that had not closed up at all and
    // had a scale of 1.
    EXPECT_LT(scale, 0.95f);
    for (std::size_t i = 0; i < closed.size(); ++i)
        EXPECT_NEAR(closed[i], (i < 6 ? 0.13f : 0.34f) * scale, 1e-5f) << "step " << i;
    // The hint showed the queen where the move has put her.
    EXPECT_NEAR(hinted.y, card("Qs").destinationPosition.y, 1e-5f);
}

// Each path ends by comparing all destinations with the same list, so a small drift in any of them
// shows. The steps build on one another: the run's move stays in the history until the last undo.
TEST_F(DeepestPileTest, EveryPathPutsItsCardsBackInTheSamePlaces) {
    moveTheRunOntoTheKing();
    const std::vector<engine::Vec3> closed = destinations(*game);
    const float closedStep = steps(seven()).back();

    // A run lifted from the middle keeps its spacing under the finger, and dropped on the bare felt goes back
    // to the places it left.
    const engine::Vec2 start = screenOfTopEdge(card("8s"));
    finger.slide(start, {start.x + finger.pixels(4.0f), start.y + finger.pixels(1.0f)});
    // A copy of the list, taken while the finger is down. The eight down to the ace makes eight
    // cards.
    const std::vector<Card*> held = dragOf(card("8s")).dragPile->cards;
    ASSERT_EQ(held.size(), 8u);
    for (std::size_t i = 1; i < held.size(); ++i)
        EXPECT_NEAR(held[i - 1]->gameobject->position().y - held[i]->gameobject->position().y, closedStep, 1e-5f);
    finger.release();
    settle();
    EXPECT_EQ(destinations(*game), closed);
    // Only the run's move is in the history: a drag that goes back where it came from is not
    // recorded.
    EXPECT_EQ(game->moveList.size(), 1u);

    // Turning the screen and back lays the pile out where the moves had put it.
    resize(720, 1280);
    settle();
    EXPECT_EQ(misplacedCards(*game, engine->camera()), "");
    resize(1280, 720);
    settle();
    EXPECT_EQ(destinations(*game), closed);
    // So does a change of hand, which only moves the piles across.
    const std::vector<float> heights = restingYs(seven());
    game->changeHand(false);
    EXPECT_EQ(misplacedCards(*game, engine->camera()), "");
    EXPECT_EQ(restingYs(seven()), heights);
    game->changeHand(true);
    EXPECT_EQ(destinations(*game), closed);

    // The ace leaves for its foundation: the pile opens out a little, and the undo closes it up again.
    EXPECT_EQ(tap(card("Ad")), game->suitPile[0]);
    settle();
    EXPECT_EQ(misplacedCards(*game, engine->camera()), "");
    // Without the ace the open steps add up to 4.52 instead of 4.86, so the same room allows a
    // larger scale.
    EXPECT_GT(steps(seven()).back(), closedStep);
    game->UndoMove();
    settle();
    EXPECT_EQ(destinations(*game), closed);

    // Undoing the run's move gives both piles the arrangement's steps again.
    game->UndoMove();
    settle();
    EXPECT_EQ(destinations(*game), laidOut);
}

TEST_F(DeepestPileTest, AResumedGameKeepsThePileClosedUp) {
    moveTheRunOntoTheKing();
    const std::vector<engine::Vec3> closed = destinations(*game);
    game->saveOnLeaving();
    // This start has to pick up the saved game; the count of 19 below shows that it did not deal a
    // new one.
    startGame(1280, 720);
    settle();
    ASSERT_EQ(game->tablePile[6]->count(), 19);
    EXPECT_EQ(destinations(*game), closed);
}
