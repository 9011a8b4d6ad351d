// Screen metrics, pile placement for both orientations and hands, card placement and the waste corrections.
#include <map>

#include "ads/MaxMediationController.h"
#include "cards/pileDeck.h"
#include "cards/pileWaste.h"
#include "engine/DeviceInfo.h"
#include "table_fixture.h"

namespace {

using Positions = std::map<std::string, std::pair<float, float>>;

// Landscape rows sit at y = 3.46 - 1.84 = 1.62 on 16:9; portrait rows below a 72-pixel banner on 720 x 1280.
constexpr float landscapeY = 1.62f;
constexpr float portraitTop = 7.80509f;
constexpr float portraitRow = 5.00509f;

Positions landscapeRight() {
    const float y = landscapeY;
    return {{"PileDeck", {5.6f, y}},         {"PileWaste", {4.4f, y}},          {"PileTable7", {2.5f, y}},
            {"PileTable6", {1.55f, y}},      {"PileTable5", {0.6f, y}},         {"PileTable4", {-0.35f, y}},
            {"PileTable3", {-1.3f, y}},      {"PileTable2", {-2.25f, y}},       {"PileTable1", {-3.2f, y}},
            {"PileDiamond", {-4.5f, y}},     {"PileSpade", {-4.5f, y - 1.34f}}, {"PileHeart", {-4.5f, y - 2.68f}},
            {"PileClub", {-4.5f, y - 4.02f}}};
}

Positions landscapeLeft(float wasteX) {
    const float y = landscapeY;
    return {{"PileDeck", {-5.6f, y}},       {"PileWaste", {wasteX, y}},       {"PileTable7", {3.2f, y}},
            {"PileTable6", {2.25f, y}},     {"PileTable5", {1.3f, y}},        {"PileTable4", {0.35f, y}},
            {"PileTable3", {-0.6f, y}},     {"PileTable2", {-1.55f, y}},      {"PileTable1", {-2.5f, y}},
            {"PileDiamond", {4.5f, y}},     {"PileSpade", {4.5f, y - 1.34f}}, {"PileHeart", {4.5f, y - 2.68f}},
            {"PileClub", {4.5f, y - 4.02f}}};
}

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
        resize(c.w, c.h);
        run(frame);
        EXPECT_NEAR(engine->camera().orthographicSize(), c.size, 1e-4f) << c.w << "x" << c.h;
        expectNear(game->backgroundTable->localScale(), {c.scaleX, c.scaleY, 1.0f});
        EXPECT_NEAR(game->backgroundTable->localPosition().y, c.posY, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(game->screenWidth, c.w);
    }
}

TEST_F(TableTest, SquareScreenGetsTheLandscapeArrangement) {
    startGame(800, 800);
    EXPECT_TRUE(game->landscape);
    EXPECT_NEAR(engine->camera().orthographicSize(), 6.15111f, 1e-4f);
}

TEST_F(TableTest, TextureQualityIsDecidedOnceFromTheStartWidth) {
    startGame(973, 600);
    EXPECT_FALSE(game->HDCards);
    EXPECT_EQ(game->cardList.front()->front->path().find("Textures/Cards/SD/"), 0u);
    resize(1280, 720);
    run(frame);
    EXPECT_FALSE(game->HDCards);
    startGame(974, 600);
    EXPECT_TRUE(game->HDCards);
}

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
    for (const auto& p : game->pileList) before[p->getPileName()] = p->position();
    game->changeHand(false);
    EXPECT_FALSE(game->landscape);
    for (const auto& p : game->pileList) {
        const bool moves = !p->getPileName().starts_with("PileTable");
        EXPECT_EQ(p->position() != before[p->getPileName()], moves) << p->getPileName();
    }
}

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
        EXPECT_NEAR(pile("PileDeck").position().y, engine->camera().orthographicSize() - c.topSpace, 1e-4f);
    }
    startGameWith(1024, 768, [](GameScript& g) {
        g.isTopSpaceManual = true;
        g.topSpaceLandscape = 1.5f;
    });
    EXPECT_FLOAT_EQ(game->topSpaceLandscape, 1.5f);
}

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
    game->setOrientationToPortrait();
    EXPECT_FLOAT_EQ(game->cardHideYSpacePortrait, 0.18f);
}

TEST_F(TableTest, RotationMidDealPutsEveryCardInItsNewSlotAtOnce) {
    startGame(1280, 720);
    run(0.4);
    resize(720, 1280);
    run(frame);
    EXPECT_FALSE(game->landscape);
    for (const auto& p : game->pileList) {
        EXPECT_EQ(p->gameobject->localScale(), GameScript::cardScalePortrait);
        const engine::Vec3 marker = p->position();
        float offset = 0.0f;
        for (const Card* card : p->cards) {
            const float y = p->getPileName().starts_with("PileTable") ? marker.y - offset : marker.y;
            expectNear(card->gameobject->position(), {marker.x, y, card->destinationPosition.z});
            expectNear(card->destinationPosition, card->previousPosition);
            EXPECT_FALSE(engine->tweens().isRunning(card->currentMove)) << card->stringId;
            EXPECT_EQ(card->gameobject->localScale(), GameScript::cardScalePortrait);
            offset += card->isVisible() ? game->cardVisibleYSpace : game->cardHideYSpace;
        }
    }
    EXPECT_TRUE(game->distributing);
    settle();
    EXPECT_TRUE(pile("PileTable7").lastCard()->isVisible());
}

TEST_F(TableTest, RotationOfAWonGameKeepsCardsOutOfView) {
    startGame(1280, 720);
    settle();
    game->gameState = GameState::gamewon;
    resize(720, 1280);
    run(frame);
    for (const auto& card : game->cardList) expectNear(card->gameobject->position(), {50.0f, 50.0f, 0.0f});
    const Card* top = pile("PileTable1").lastCard();
    EXPECT_NEAR(top->destinationPosition.x, -5.12f, 1e-4f);
}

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
        for (int i = 0; i < 5; ++i) waste.addCard(game->deckPile->getCard());
        game->nbVisibleCardOnWaste = c.visible;
        game->updateCardsAndPiles(true);
        const float x = waste.position().x;
        for (int i = 0; i < 3; ++i) {
            const Card* card = waste.cards[waste.cards.size() - 1 - i];
            EXPECT_NEAR(card->gameobject->position().x - x, c.offsets[i], 1e-5f) << c.visible << " card " << i;
            EXPECT_NEAR(card->destinationPosition.x - x, c.offsets[i], 1e-5f);
        }
    }
}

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

TEST_F(TableTest, KindleModels) {
    struct Case {
        const char* model;
        bool kindle;
    };
    const Case cases[] = {{"Amazon KFTRWI", true}, {"KFMUWI", true},   {"Kindle Fire HDX", true},
                          {"Fire HD 10", true},    {"Pixel 7", false}, {"my kf", false}};
    for (const auto& c : cases) EXPECT_EQ(GameScript::isKindleModel(c.model), c.kindle) << c.model;
}
