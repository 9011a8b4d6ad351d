// Touch and drag on the table with a finger: taps, thresholds, drops by the corner rays, returns, the stock and
// the gates that switch the table off.
#include "game/KeyShortcuts.h"
#include "input_fixture.h"

namespace {

// Plays the table through a simulated finger and checks where the cards end up, what was recorded
// as a move and which sounds were heard. A test lays out a few piles, turns world positions into
// screen points, then presses, moves and releases, often checking between those steps because some
// actions belong to the start of a touch and others to its end. Sounds are counted from a mark
// taken just before the action of interest. Two further groups read a lifted card's shadow from
// the frame about to be drawn and check which keys stand for which shortcut.
const std::string slideSound = "Sounds/cardSlide";
const std::string wrongSound = "Sounds/wrongMove";
const std::string bonusSound = "Sounds/bonus";

}  // namespace

// Each case leaves a choice that the tap rule must settle. 2h fits both Ah and 3s, and the
// foundation wins; Kd could go to any of five empty piles and takes PileTable1.
TEST_F(InputTest, TapSendsTheCardsWhereTheTapRuleSays) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> table;
        std::string tapped;
        std::string target;
        int moved;
    };
    const Case cases[] = {
        {"a waste card that fits a foundation and a pile goes to the foundation",
         {{"PileWaste", "2h"}, {"PileHeart", "Ah"}, {"PileTable1", "3s"}},
         "2h",
         "PileHeart",
         1},
        {"a run goes with the card under it",
         {{"PileTable2", "-9c 8h 7s"}, {"PileTable5", "9s"}},
         "8h",
         "PileTable5",
         2},
        {"a king alone goes to the leftmost other empty pile",
         {{"PileTable3", "Kd"}, {"PileTable4", "5c"}},
         "Kd",
         "PileTable1",
         1},
        {"a foundation's top card comes back to a pile",
         {{"PileSpade", "As 2s"}, {"PileTable6", "3h"}},
         "2s",
         "PileTable6",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layoutOnly(c.table);
        Card& tapped = card(c.tapped);
        // The top edge is used because 8h is partly covered by 7s, and a tap at its centre could
        // meet the card on top.
        finger.tap(screenOfTopEdge(tapped));
        EXPECT_EQ(tapped.getPile(), game->getPile(c.target));
        ASSERT_EQ(game->moveList.size(), 1u);
        // The cast to a reference throws if the record is of another kind, so a wrong kind of move
        // fails the test.
        const auto& record = dynamic_cast<const MoveFromTo&>(*game->moveList.back());
        EXPECT_EQ(record.toName, c.target);
        EXPECT_EQ(record.nbCards, c.moved);
        // By the end of the tap the drag pile has handed its cards on and is back at its parked
        // place.
        EXPECT_EQ(dragPileOf(tapped).count(), 0);
        expectNear(dragPileOf(tapped).position(), pileDrag::parkedPosition);
        // Lets the slide finish, so the next case does not start with cards still moving.
        settle();
    }
}

// 5h would need a black six or 4h on its foundation, and the table has neither. The refusal must
// leave no record and no counted move, only the shake and its sound.
TEST_F(InputTest, TapOnACardThatFitsNowhereShakesItInPlace) {
    layoutOnly({{"PileWaste", "4d 5h"}, {"PileTable1", "9c"}});
    Card& five = card("5h");
    const std::size_t mark = soundMark();
    // Compared with its value before the tap, so the test does not rely on the counter starting at
    // 0.
    const int movesBefore = game->move;
    finger.tap(screenOf(five));
    EXPECT_EQ(five.getPile(), game->wastePile);
    EXPECT_EQ(game->wastePile->lastCard(), &five);
    EXPECT_TRUE(shaking(five));
    EXPECT_TRUE(game->moveList.empty());
    EXPECT_EQ(game->move, movesBefore);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{wrongSound});
}

TEST_F(InputTest, APartlyCoveredWasteCardLiftsTheTopCard) {
    startWith(false, 3);
    layoutOnly({{"PileWaste", "9c 8c 2h"}, {"PileHeart", "Ah"}});
    // Set by hand, as the layout puts the cards down without drawing them. It comes before the
    // update and before the strip is worked out, because the point to tap depends on where the
    // covered card lies.
    game->nbVisibleCardOnWaste = 3;
    game->updateCardsAndPiles(game->landscape);
    Card& covered = card("8c");
    // The covered card shows a strip on its left; the top card lies over the rest of it.
    const engine::Vec2 strip = finger.onScreen(covered.gameobject->position() -
                                               engine::Vec3{game->cardWasteXSpace * 0.7f, 0, 0});
    finger.tap(strip);
    // The finger came down on 8c, yet 2h is the card played, since the top card of the waste is
    // the one free to move. suitPile[1] is the heart foundation.
    EXPECT_EQ(card("2h").getPile(), game->suitPile[1]);
    EXPECT_EQ(covered.getPile(), game->wastePile);
}

// A short travel lifts the card but still counts as a tap when it ends. If the card fits somewhere
// it goes there; if not, it has already left its place and so slides home instead of shaking.
TEST_F(InputTest, PortraitTapWithAThirdOfAUnitOfTravel) {
    startWith(false, 1, 720, 1280);
    struct Case {
        const char* what;
        std::map<std::string, std::string> table;
        bool played;
    };
    const Case cases[] = {
        {"a fitting card is still played as a tap", {{"PileWaste", "6d"}, {"PileTable2", "7s"}}, true},
        {"an unfitting one slides back instead of shaking", {{"PileWaste", "6d"}, {"PileTable2", "7h"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layoutOnly(c.table);
        Card& six = card("6d");
        const engine::Vec2 start = screenOf(six);
        finger.slide(start, {start.x + finger.pixels(0.3f), start.y});
        EXPECT_TRUE(dragOf(six).alreadyUnstick) << "0.3 is past the portrait move threshold of 0.2";
        // Marked after the slide, so sounds made while lifting the card are left out and the list
        // holds those of the release.
        const std::size_t mark = soundMark();
        finger.release();
        EXPECT_EQ(six.getPile(), c.played ? game->getPile("PileTable2") : game->wastePile);
        EXPECT_EQ(game->moveList.size(), c.played ? 1u : 0u);
        if (!c.played) {
            EXPECT_TRUE(sliding(six));
            EXPECT_FALSE(shaking(six));
            EXPECT_EQ(soundsSince(mark), std::vector<std::string>{wrongSound});
        }
        settle();
    }
}

TEST_F(InputTest, CardsLeaveTheirPlaceOnlyPastTheThresholdThenFollowTheFinger) {
    layoutOnly({{"PileTable2", "-9c 8h 7s"}});
    Card& eight = card("8h");
    Card& seven = card("7s");
    const engine::Vec3 home = eight.gameobject->position();
    const engine::Vec2 start = screenOfTopEdge(eight);
    // A travel of 0.08 stays under the move threshold, so the card must not have moved at all.
    finger.slide(start, {start.x + finger.pixels(0.08f), start.y}, 2);
    expectNear(eight.gameobject->position(), home);
    // The cards change owner at the first touch, before they are seen to move. The cast gives both
    // sides of the comparison the same pointer type.
    EXPECT_EQ(eight.getPile(), static_cast<const Pile*>(&dragPileOf(eight))) << "the run is held from the first touch";
    // Screen y grows downwards, so half a unit more in pixels is half a unit less in world y.
    finger.move({start.x + finger.pixels(1.5f), start.y + finger.pixels(0.5f)});
    const engine::Vec3 held = eight.gameobject->position();
    // The whole travel from the start counts: the card is at 1.5, with no part lost to the
    // threshold.
    EXPECT_NEAR(held.x, home.x + 1.5f, 1e-3f);
    EXPECT_NEAR(held.y, home.y - 0.5f, 1e-3f);
    EXPECT_NEAR(held.z, DragCard::dragLift - 0.01f, 1e-4f);
    // The run keeps its fan while held, 7s one face-up step below 8h. It also has the smaller z,
    // as the card that lies on the other.
    EXPECT_NEAR(seven.gameobject->position().y, held.y - game->cardVisibleYSpace, 1e-4f);
    EXPECT_LT(seven.gameobject->position().z, held.z);
    // Back near the start the cards keep following: once unstuck they never stick again during the touch.
    finger.move({start.x + finger.pixels(0.01f), start.y});
    // The tolerance is a tenth of the 0.01 travelled, so a card that had snapped back to its place
    // would fail here.
    EXPECT_NEAR(eight.gameobject->position().x, home.x + 0.01f, 1e-3f);
    finger.release();
    EXPECT_EQ(eight.getPile(), game->getPile("PileTable2"));
}

TEST_F(InputTest, DropGoesToTheNearerOfTwoLegalPilesUnderTheCard) {
    // The drop is a tenth of the pile spacing to either side of the middle. With 0.1 the card is
    // 0.6 of a spacing from pile 3 and 0.4 from pile 4, so pile 4 must win; with -0.1 it is the
    // other way round.
    for (const float towardFour : {0.1f, -0.1f}) {
        SCOPED_TRACE(towardFour);
        layoutOnly({{"PileTable1", "8h 7c"}, {"PileTable3", "9s"}, {"PileTable4", "9c"}});
        const engine::Vec3 three = game->tablePile[2]->position();
        const engine::Vec3 four = game->tablePile[3]->position();
        const float spacing = four.x - three.x;
        // The farther pile is 0.6 of a spacing away. If that were not less than a card's width,
        // the card would miss it and there would be no choice to test.
        ASSERT_LT(0.6f * spacing, GameScript::cardWidthLandscape) << "both piles must lie under the card";
        dragTo(card("8h"), {(three.x + four.x) / 2.0f + towardFour * spacing, three.y, 0.0f});
        Pile* expected = towardFour > 0 ? game->tablePile[3] : game->tablePile[2];
        EXPECT_EQ(card("8h").getPile(), expected);
        EXPECT_EQ(card("7c").getPile(), expected);
        // A run of two cards makes one record, not one for each card.
        EXPECT_EQ(game->moveList.size(), 1u);
        settle();
    }
}

// 5d does not go on 9s and its foundation is empty, so each drop has to end at home. What differs
// is the sound: a refusal is heard only when a pile other than the source was under the card.
TEST_F(InputTest, DropWithoutATargetGoesBackWithItsSounds) {
    struct Case {
        const char* what;
        std::string source;
        std::string over;  // a pile name, or empty for the bare felt well below the piles
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"over nothing: only the slide", "PileTable1", "", {slideSound}},
        {"over an unfitting pile: the slide and the refusal", "PileTable1", "PileTable5", {slideSound, wrongSound}},
        {"a waste card dropped back on the waste: the source is no candidate", "PileWaste", "PileWaste", {slideSound}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layoutOnly({{c.source, "4c 5d"}, {"PileTable5", "9s"}});
        Card& five = card("5d");
        // The place the card belongs in, read before the drag; it is compared with the actual
        // position once the return has finished.
        const engine::Vec3 home = five.destinationPosition;
        const engine::Vec3 at = c.over.empty() ? engine::Vec3{0.0f, -2.5f, 0.0f} : game->getPile(c.over)->position();
        // Marked before the drag, so the expected list covers both the lift and the drop, in the
        // order they are heard.
        const std::size_t mark = soundMark();
        // Back over its own pile the card lands a little off its place, on the card below it.
        dragTo(five, c.over == c.source ? at + engine::Vec3{-0.4f, -0.45f, 0.0f} : at);
        EXPECT_EQ(soundsSince(mark), c.sounds);
        EXPECT_EQ(five.getPile(), game->getPile(c.source));
        EXPECT_TRUE(game->moveList.empty());
        settle();
        expectNear(five.gameobject->position(), home);
    }
}

TEST_F(InputTest, DropOnAFoundationScoresAndPlaysTheBonus) {
    layoutOnly({{"PileTable4", "-Kc 2d"}, {"PileDiamond", "Ad"}});
    const std::size_t mark = soundMark();
    // suitPile[0] is the diamond foundation, which holds Ad and so takes 2d.
    dragTo(card("2d"), game->suitPile[0]->position());
    EXPECT_EQ(card("2d").getPile(), game->suitPile[0]);
    EXPECT_EQ(game->score, 15) << "10 for the foundation and 5 for the card turned up";
    const auto sounds = soundsSince(mark);
    // Searched for rather than compared as a whole list, since the drag may add other sounds.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), bonusSound), sounds.end());
    EXPECT_TRUE(card("Kc").isVisible());
}

// An empty pile has no card for the drop to meet, so its marker has to be enough to make it a
// target.
TEST_F(InputTest, AKingDroppedOnAnEmptyPileHitsItsMarker) {
    layoutOnly({{"PileTable2", "-3c Kd"}});
    dragTo(card("Kd"), game->tablePile[4]->position());
    // tablePile counts from 0, so this is PileTable5, which the layout left empty.
    EXPECT_EQ(codesOf(*game->tablePile[4]), "Kd");
    EXPECT_EQ(codesOf(*game->tablePile[1]), "3c");
}

TEST_F(InputTest, FaceDownCardsIgnoreTheFingerAndStockCardsDraw) {
    layoutOnly({{"PileTable2", "-9c 8h"}, {"PileDeck", "-3s -4s"}});
    finger.tap(screenOf(card("9c")));
    EXPECT_EQ(card("9c").getPile(), game->getPile("PileTable2"));
    EXPECT_TRUE(game->moveList.empty());
    // The top stock card lies over the stock's marker, so the card's handler passes the touch on to the stock.
    finger.tap(screenOf(card("4s")));
    EXPECT_EQ(card("4s").getPile(), game->wastePile);
    // One of the two stock cards is drawn, and it is 4s, the last one named and so the top one.
    EXPECT_EQ(game->deckPile->count(), 1);
    ASSERT_EQ(game->moveList.size(), 1u);
    EXPECT_STREQ(game->moveList.back()->typeName(), "MoveDeck");
}

// The checks stand between the press and the release, so the turn-over can only have come from the
// start of the touch.
TEST_F(InputTest, StockActsWhenTheFingerComesDown) {
    layoutOnly({{"PileWaste", "2c 3c"}});
    finger.press(screenOf(*game->deckPile));
    EXPECT_EQ(game->deckPile->count(), 2) << "the empty stock turned the waste over on the touch's start";
    EXPECT_EQ(game->wastePile->count(), 0);
    finger.release();
}

TEST_F(InputTest, VegasTurnOverRefusedOpensTheInformationOnlyWhenLiftedOverTheStock) {
    startWith(true, 1);
    layoutOnly({{"PileWaste", "2c 3c"}});
    // The case depends on no turn-over being left; with one left, the stock would turn the waste
    // over and nothing would be refused.
    ASSERT_LE(game->vegasWaste, 0);
    const engine::Vec2 stock = screenOf(*game->deckPile);
    // The refusal happens at the press and sets the flag. The finger then leaves the stock, so the
    // release must open nothing, yet it must still clear the flag for the next touch.
    finger.slide(stock, screenOf(*game->tablePile[5]), 4);
    EXPECT_TRUE(game->vegasWarningActivated);
    finger.release();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_FALSE(game->vegasWarningActivated) << "cleared by the end of the touch";
    const std::size_t mark = soundMark();
    // Pressed and lifted on the stock, the same refusal now opens the dialog. The waste keeps both
    // cards either way.
    finger.tap(stock);
    EXPECT_EQ(game->currentPopup, GameScript::Popup::information);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"Sounds/clickIn"});
    EXPECT_EQ(game->wastePile->count(), 2);
}

// Both taps would do something on an open table: the ace would go to its foundation and the stock
// would deal 5h.
TEST_F(InputTest, AnOpenDialogSwitchesTheTableOff) {
    layoutOnly({{"PileWaste", "Ac"}, {"PileDeck", "-5h"}});
    game->showNewGame();
    finger.tap(screenOf(card("Ac")));
    finger.tap(screenOf(*game->deckPile));
    EXPECT_EQ(card("Ac").getPile(), game->wastePile);
    EXPECT_EQ(game->deckPile->count(), 1);
    EXPECT_TRUE(game->moveList.empty());
}

TEST_F(InputTest, CardsHeldWhenTheTableSwitchesOffGoBackOnRelease) {
    layoutOnly({{"PileTable3", "7d"}});
    Card& seven = card("7d");
    const engine::Vec2 start = screenOf(seven);
    finger.slide(start, {start.x + finger.pixels(2.0f), start.y});
    // Switched off between the lift and the release. The release must still be handled, or 7d
    // would stay in the drag pile and belong to no pile of the table.
    game->setCardsAndPileDeckEnable(false);
    finger.release();
    EXPECT_EQ(seven.getPile(), game->tablePile[2]);
    EXPECT_EQ(dragPileOf(seven).count(), 0);
}

TEST_F(InputTest, TurningTheScreenMidDragEndsTheTouchWhereTheCardsAre) {
    struct Case {
        const char* what;
        engine::Vec3 over;
        std::string lands;
    };
    // The second point is left at zero because a pile's position is known only once the case has
    // been laid out; it is filled in below.
    const Case cases[] = {
        {"over the bare felt the cards go back", {0.0f, -2.5f, 0.0f}, "PileTable3"},
        {"over a pile that takes them they are played", {}, "PileTable6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each case, since the one before it ended with the window in portrait.
        startWith(false, 1);
        layoutOnly({{"PileTable3", "7d"}, {"PileTable6", "8c"}});
        Card& seven = card("7d");
        const engine::Vec3 over = c.lands == "PileTable6" ? game->tablePile[5]->position() : c.over;
        const engine::Vec3 from = seven.gameobject->position();
        const engine::Vec2 start = screenOf(seven);
        // The y difference is subtracted, as world y grows upwards and pixels grow downwards.
        finger.slide(start, {start.x + finger.pixels(over.x - from.x), start.y - finger.pixels(over.y - from.y)});
        resize(720, 1280);
        // Checked before the release, so it is the turn itself that puts the cards down.
        EXPECT_EQ(seven.getPile(), game->getPile(c.lands));
        EXPECT_EQ(dragPileOf(seven).count(), 0);
        const std::size_t records = game->moveList.size();
        finger.release();
        EXPECT_EQ(seven.getPile(), game->getPile(c.lands)) << "the release after the turn plays nothing";
        EXPECT_EQ(game->moveList.size(), records);
    }
}

// Ah could go to its empty foundation, so the first tap would play if it were not used up by
// leaving hint mode. The second tap, at the same card, shows that the position really allowed the
// move.
TEST_F(InputTest, TheTouchThatEndsHintModePlaysNothing) {
    layoutOnly({{"PileWaste", "Ah"}, {"PileTable1", "5c"}});
    game->EnterHintMode();
    ASSERT_TRUE(game->hintModeOn);
    finger.tap(screenOf(card("Ah")));
    EXPECT_FALSE(game->hintModeOn);
    EXPECT_EQ(card("Ah").getPile(), game->wastePile);
    EXPECT_TRUE(game->moveList.empty());
    finger.tap(screenOf(card("Ah")));
    EXPECT_EQ(card("Ah").getPile(), game->suitPile[1]) << "the next touch plays again";
}

namespace {

// The shadow's pieces in a frame about to be drawn: how many, their bounding box in pixels and their strength.
struct ShadowSeen {
    int pieces = 0;
    // The limits start inside out, so the first corner seen sets all four. With no pieces they
    // stay that way and mean nothing, so look at `pieces` first.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    float alpha = 0.0f;
};

// In pixels, with y growing downwards: top is the smaller value.
struct Box {
    float left, top, right, bottom;
};

// Counts what hangs below the node, not the node itself. For a node with two children, one of
// which has a child of its own, it gives 2 + 1 + 0 = 3.
std::size_t countObjects(const engine::SceneObject& node) {
    std::size_t n = node.childCount();
    for (const auto& child : node.children()) n += countObjects(*child);
    return n;
}

}  // namespace

class CardShadowTest : public InputTest {
protected:
    // Picks the shadow out of the list of quads for the next frame by its textures, since the
    // scene holds no object for it.
    ShadowSeen shadow() {
        std::vector<const engine::Texture*> pieces;
        for (const char* name : {"cardShadowTop", "cardShadowMiddle", "cardShadowBottom"})
            pieces.push_back(&engine->resources().texture(std::string("Textures/Shadows/") + name));
        ShadowSeen seen;
        for (const engine::DrawQuad& q : engine->buildDrawList().quads) {
            // Matched by address, so it relies on the resources handing out the same texture
            // object that the drawing uses.
            if (std::find(pieces.begin(), pieces.end(), q.texture) == pieces.end()) continue;
            ++seen.pieces;
            // The value of the last matching piece stands for the whole shadow.
            seen.alpha = q.color.a;
            for (const engine::DrawVertex& v : q.corners) {
                seen.left = std::min(seen.left, v.x), seen.right = std::max(seen.right, v.x);
                seen.top = std::min(seen.top, v.y), seen.bottom = std::max(seen.bottom, v.y);
            }
        }
        return seen;
    }
    // The least x and the greatest y of the world box make the top left corner, because y turns
    // over on the way to the screen.
    Box screenBox(const Card& c) const {
        const engine::Bounds b = c.gameobject->getComponent<engine::BoxCollider>()->worldBounds();
        const engine::Vec2 topLeft = finger.onScreen({b.min.x, b.max.y, 0.0f});
        const engine::Vec2 bottomRight = finger.onScreen({b.max.x, b.min.y, 0.0f});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
};

// Follows one run from the press to the end of the landing. The number of scene objects is taken
// first and compared while the shadow shows and after it has gone.
TEST_F(CardShadowTest, ALiftedRunCastsOneShadowThatFadesAsItLandsAndLeavesTheTableAsItWas) {
    layoutOnly({{"PileTable2", "-9c 8h 7s"}, {"PileTable4", "9s"}});
    const std::size_t objects = countObjects(engine->scene().root());
    Card& eight = card("8h");
    const engine::Vec2 start = screenOfTopEdge(eight);
    finger.press(start);
    EXPECT_EQ(shadow().pieces, 0) << "pressed but not lifted yet";
    const engine::Vec3 target = game->tablePile[3]->position();
    const engine::Vec3 home = eight.gameobject->position();
    finger.move({start.x + finger.pixels(target.x - home.x) * 0.5f, start.y});
    const ShadowSeen held = shadow();
    EXPECT_EQ(held.pieces, 3) << "top, stretched middle and bottom under a run of two";
    EXPECT_FLOAT_EQ(held.alpha, 1.0f);
    // It reaches beyond the run on every side and falls further down and to the right.
    const Box first = screenBox(eight), last = screenBox(card("7s"));
    EXPECT_LT(held.left, first.left);
    EXPECT_LT(held.top, first.top);
    EXPECT_GT(held.right, first.right);
    EXPECT_GT(held.bottom, last.bottom);
    // The shadow sticks out further on the right than on the left and further below than above,
    // which is what shows that it is shifted and not merely larger.
    EXPECT_GT(held.right - first.right, first.left - held.left);
    EXPECT_GT(held.bottom - last.bottom, first.top - held.top);
    EXPECT_EQ(countObjects(engine->scene().root()), objects) << "the shadow is no object of the scene";

    finger.move({start.x + finger.pixels(target.x - home.x), start.y});
    finger.release();
    ASSERT_EQ(eight.getPile(), game->tablePile[3]);
    float alpha = 1.0f;
    int frames = 0;
    // Looks at the shadow, then runs one frame, until no piece is left. The strength may stay
    // level or fall but never rise, and the limit of 60 frames ends the loop if the shadow does
    // not go away.
    for (ShadowSeen now = shadow(); now.pieces > 0; now = shadow(), ++frames) {
        EXPECT_LE(now.alpha, alpha);
        alpha = now.alpha;
        ASSERT_LT(frames, 60) << "the shadow outlives the landing";
        engine->runFrame(frame, false);
    }
    // The fade may take no longer than the card's slide, with two frames of slack.
    EXPECT_LE(frames * frame, GameScript::moveTime + 2 * frame);
    EXPECT_GT(frames, 3) << "it fades rather than vanishing at the release";
    expectNear(eight.gameobject->position(), eight.destinationPosition);
    EXPECT_EQ(countObjects(engine->scene().root()), objects);
}

TEST_F(CardShadowTest, ATappedCardOrACardSentBackCastsNoShadowOnceDown) {
    // A face-down card left elsewhere keeps the auto-complete offer from switching the table off.
    layoutOnly({{"PileTable1", "-2c"}, {"PileTable2", "-9c 8h"}, {"PileTable4", "9s"}});
    Card& eight = card("8h");
    finger.tap(screenOfTopEdge(eight));
    // Looked at before each frame is run, so a shadow showing briefly at the start of the slide
    // would be caught too.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(shadow().pieces, 0) << "a tapped card slides along the table";
        engine->runFrame(frame, false);
    }
    // Lifted and dropped on nothing, it goes home and its shadow with it.
    ASSERT_EQ(eight.getPile(), game->tablePile[3]);
    const engine::Vec2 start = screenOfTopEdge(eight);
    // Drags the card 1.5 units straight down, away from the piles, so the drop has no target.
    finger.slide(start, {start.x, start.y + finger.pixels(1.5f)});
    EXPECT_EQ(shadow().pieces, 2) << "one card: top and bottom only";
    finger.release();
    settle();
    // Checked after the return has ended; the test makes no claim about the shadow on the way
    // home.
    EXPECT_EQ(shadow().pieces, 0);
    expectNear(eight.gameobject->position(), eight.destinationPosition);
}

TEST(KeyShortcutsTest, EachKeyAsksForItsShortcutAndModifiersDecide) {
    using engine::KeyPress;
    // After the key itself, the values in braces are ctrl, shift, alt and the system key, in that
    // order, as the case names show. An empty `expected` means that the key asks for nothing.
    struct Case {
        const char* name;
        KeyPress key;
        std::optional<Shortcut> expected;
    };
    // The modifiers count differently for each key: undo needs ctrl and allows alt but not shift,
    // while hint allows shift but neither ctrl nor the system key. For tab, shift picks the
    // direction of the focus.
    const Case cases[] = {
        {"escape", {KeyPress::escape}, Shortcut::escape},
        {"shift+escape", {KeyPress::escape, false, true}, Shortcut::escape},
        {"ctrl+z", {'z', true}, Shortcut::undo},
        {"ctrl+alt+z", {'z', true, false, true}, Shortcut::undo},
        {"ctrl+shift+z", {'z', true, true}, std::nullopt},
        {"plain z", {'z'}, std::nullopt},
        {"h", {'h'}, Shortcut::hint},
        {"shift+h", {'h', false, true}, Shortcut::hint},
        {"ctrl+h", {'h', true}, std::nullopt},
        {"system key+h", {'h', false, false, false, true}, std::nullopt},
        {"n", {'n'}, Shortcut::newGame},
        {"alt+n", {'n', false, false, true}, std::nullopt},
        {"f11", {KeyPress::function(11)}, Shortcut::fullScreen},
        {"f3", {KeyPress::function(3)}, Shortcut::frameTimes},
        {"f4", {KeyPress::function(4)}, std::nullopt},
        {"back", {KeyPress::back}, std::nullopt},
        {"other key", {'a'}, std::nullopt},
        {"tab", {KeyPress::tab}, Shortcut::focusNext},
        {"shift+tab", {KeyPress::tab, false, true}, Shortcut::focusPrevious},
        {"alt+tab belongs to the desktop", {KeyPress::tab, false, false, true}, std::nullopt},
        {"enter", {KeyPress::enter}, Shortcut::pressFocused},
        {"space", {' '}, Shortcut::pressFocused},
        {"ctrl+space", {' ', true}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shortcutOf(c.key), c.expected) << c.name;
    // The way back: the key given for a shortcut must be read as that same shortcut. Where two
    // keys serve, as enter and space do for pressFocused, either would pass. The list is written
    // out by hand, so a new shortcut has to be added here to be checked.
    for (const Shortcut s :
         {Shortcut::escape, Shortcut::undo, Shortcut::hint, Shortcut::newGame, Shortcut::fullScreen,
          Shortcut::frameTimes, Shortcut::focusNext, Shortcut::focusPrevious, Shortcut::pressFocused})
        EXPECT_EQ(shortcutOf(keyOf(s)), s) << "the key a script presses for shortcut " << static_cast<int>(s);
}
