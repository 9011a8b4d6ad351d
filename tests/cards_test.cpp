// Cards (identity, images, flips, moves, the shake) and the pile family's list and layout operations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileDrag.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "game/GameScript.h"
#include "input/DragCard.h"
#include "persistence/GameData.h"
#include "table_fixture.h"

namespace {

using Suit = Card::Suit;
using Rang = Card::Rang;

// A game whose piles exist but which has dealt nothing, so cards can be placed by hand.
class CardsTest : public ::testing::Test {
protected:
    // The piles must exist before they can be placed. Spacings and positions are set by hand so
    // that expected coordinates can be worked out: 0.47 is one face-down step plus one face-up
    // step (0.13 + 0.34), 0.81 adds another 0.34, and 0.58 is two waste steps of 0.29. Only the
    // first tableau pile, the first foundation, the waste and the stock are placed.
    CardsTest() : engine(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, testDataDir()}), game(engine, 1) {
        game.generatePiles();
        game.cardHideYSpace = 0.13f;
        game.cardVisibleYSpace = 0.34f;
        game.cardWasteXSpace = 0.29f;
        place(*game.tablePile[0], -3.2f, 1.62f);
        place(*game.suitPile[0], -4.5f, 1.62f);
        place(*game.wastePile, 4.4f, 1.62f);
        place(*game.deckPile, 5.6f, 1.62f);
    }
    static void place(Pile& pile, float x, float y) { pile.gameobject->setPosition({x, y, -0.01f}); }

    // The game's cardList owns the card. The returned reference stays valid when the list grows,
    // since the vector moves its pointers and not the cards. The card belongs to no pile until a
    // test adds it.
    Card& card(Suit suit, Rang rang) {
        game.cardList.push_back(std::make_unique<Card>(suit, rang, game));
        return *game.cardList.back();
    }
    // Puts a card at its resting place on top of `pile`, face up or down.
    Card& laid(Pile& pile, Suit suit, Rang rang, bool faceUp) {
        // The order matters: moveToPile works out the slot from the cards already in the pile, so
        // it comes before addCard, and a flip comes before both. Cancelling the moves and calling
        // moveDone then settles the card without running any frames.
        Card& c = card(suit, rang);
        if (faceUp) c.flipWithoutAnimation();
        c.moveToPile(pile, 0.0f, engine::Ease::Linear, false);
        pile.addCard(&c);
        c.cancelAllMoves();
        c.moveDone();
        return c;
    }
    // Frames run until `seconds` is reached, so a time that is not a whole number of steps is
    // rounded up: 0.02 takes two frames of 1/60. The small margin stops rounding errors in the
    // running sum from adding a frame; 0.1 stays at 6.
    void run(double seconds, double step = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) engine.runFrame(step, false);
    }

    // The game is constructed with the engine, so the engine must be declared first; it is then
    // also destroyed last.
    engine::Engine engine;
    GameScript game;
};

}  // namespace

TEST_F(CardsTest, IdentifiersAndObjectNames) {
    struct Case {
        Suit suit;
        Rang rang;
        const char* id;
        const char* name;
        bool red;
    };
    // The identifier is suit * 13 + rank, written with two digits, with suits counted from 0 as
    // diamond, heart, spade, club. The jack of hearts is 13 + 11 = 24 and the king of clubs 39 +
    // 13 = 52. The object name is the suit number and the rank joined by an underscore.
    const Case cases[] = {
        {Suit::Diamond, Rang::As, "01", "0_1", true},    {Suit::Diamond, Rang::Nine, "09", "0_9", true},
        {Suit::Diamond, Rang::King, "13", "0_13", true}, {Suit::Heart, Rang::Jack, "24", "1_11", true},
        {Suit::Spade, Rang::As, "27", "2_1", false},     {Suit::Club, Rang::King, "52", "3_13", false},
    };
    for (const auto& c : cases) {
        const Card& made = card(c.suit, c.rang);
        EXPECT_EQ(made.stringId, c.id);
        EXPECT_EQ(made.objectName(), c.name);
        EXPECT_EQ(made.isRed(), c.red) << c.id;
        EXPECT_EQ(made.gameobject->parent(), game.table);
    }
}

TEST_F(CardsTest, FaceImagesComeFromTheSetFolderOrTheSharedOne) {
    struct Case {
        int set;
        Rang rang;
        bool hd;
        const char* path;
    };
    // Set 2 takes its seven from the shared Set0 folder but its queen from its own, while set 6
    // has its own seven. The file name is the suit number and the rank, so the queen of spades is
    // 2_12.
    const Case cases[] = {
        {2, Rang::Seven, true, "Textures/Cards/HD/Set0/2_7"}, {2, Rang::Queen, true, "Textures/Cards/HD/Set2/2_12"},
        {6, Rang::Seven, true, "Textures/Cards/HD/Set6/2_7"}, {6, Rang::Queen, true, "Textures/Cards/HD/Set6/2_12"},
        {3, Rang::Two, false, "Textures/Cards/SD/Set3/2_2"},  {4, Rang::Jack, false, "Textures/Cards/SD/Set4/2_11"},
    };
    for (const auto& c : cases) {
        // The quality is chosen before the card is made and its set applied, so the path and the
        // loaded image both follow it.
        game.HDCards = c.hd;
        Card& made = card(Suit::Spade, c.rang);
        made.setCardSet(c.set);
        EXPECT_EQ(made.frontCardPath(), c.path);
        EXPECT_EQ(made.front->path(), c.path);
    }
    game.HDCards = true;
    EXPECT_EQ(card(Suit::Heart, Rang::As).backCardPath(), "Textures/Backs/HD/back1");
}

TEST_F(CardsTest, CardObjectHasTheBackFirstAndTheFrontTurnedAway) {
    Card& c = card(Suit::Heart, Rang::Five);
    // Other tests reach the back as child 0, so the order of the children is part of the contract.
    ASSERT_EQ(c.gameobject->childCount(), 2u);
    const auto* back = c.gameobject->child(0)->getComponent<engine::Sprite>();
    const auto* front = c.gameobject->child(1)->getComponent<engine::Sprite>();
    // The back uses the game's one shared material and the front does not, so replacing the back
    // image reaches the whole deck while faces stay individual.
    EXPECT_EQ(back->sharedMaterial(), game.cardBackMaterial);
    EXPECT_NE(front->sharedMaterial(), game.cardBackMaterial);
    // The front is turned half round about the y axis and so faces away until the card itself is
    // turned.
    EXPECT_FLOAT_EQ(c.gameobject->child(1)->localEulerAngles().y, 180.0f);
    EXPECT_NE(c.dragHandler(), nullptr);
    EXPECT_EQ(c.dragHandler()->getCard(), &c);
    EXPECT_TRUE(dragOf(c).initialized);
    EXPECT_EQ(dragOf(c).dragPile->getPileName(), "PileDrag");
}

TEST_F(CardsTest, NewBackShowsOnEveryCard) {
    Card& a = card(Suit::Heart, Rang::Five);
    Card& b = card(Suit::Club, Rang::Two);
    // The new back is set through one card and checked on the other, which works because both use
    // the shared back material.
    a.setBack(7);
    EXPECT_EQ(b.gameobject->child(0)->getComponent<engine::Sprite>()->material().texture()->path(),
              "Textures/Backs/HD/back7");
}

TEST_F(CardsTest, SecondFlipTurnsBackFromWhereTheFirstStood) {
    Card& c = card(Suit::Club, Rang::Two);
    c.flip();
    // After 0.1 seconds the card is about halfway to the -180 degrees of a face-up card.
    run(0.1);
    const float halfway = c.gameobject->localEulerAngles().y;
    EXPECT_NEAR(halfway, -90.0f, 10.0f);
    c.flip();
    // isVisible changes as soon as flip is called and does not wait for the turn to finish.
    EXPECT_FALSE(c.isVisible());
    run(0.02);
    // The angle must rise from where it stood. Starting over from the fully turned position would
    // put it near -180, below `halfway`.
    EXPECT_GT(c.gameobject->localEulerAngles().y, halfway);
    run(0.3);
    EXPECT_FLOAT_EQ(c.gameobject->localEulerAngles().y, 0.0f);
}

TEST_F(CardsTest, MoveDestinationDependsOnTheTargetAndItsTopCard) {
    pileTable& table = *game.tablePile[0];
    const engine::Vec3 t = table.position();
    Card& first = card(Suit::Club, Rang::King);
    // The move is made before the card is added, because the destination depends on the card that
    // is on top at that moment.
    first.moveToPile(table);
    table.addCard(&first);
    expectNear(first.destinationPosition, {t.x, t.y, t.z - 0.01f});
    Card& second = card(Suit::Heart, Rang::Queen);
    second.moveToPile(table);
    table.addCard(&second);
    // The step down comes from the covered card, not the arriving one: the king is face down, so
    // the queen lies 0.13 lower. On an empty pile there is no step at all. Depth changes by 0.01
    // for each card.
    expectNear(second.destinationPosition, {t.x, t.y - 0.13f, t.z - 0.02f});
    EXPECT_NEAR(second.yDiff, -0.13f, 1e-6f);
    // Turning the queen face up makes the next step 0.34, so the jack ends at 0.13 + 0.34 = 0.47
    // below the pile.
    second.flipWithoutAnimation();
    Card& third = card(Suit::Spade, Rang::Jack);
    third.moveToPile(table);
    table.addCard(&third);
    expectNear(third.destinationPosition, {t.x, t.y - 0.47f, t.z - 0.03f});
    // Foundation, waste and stock stack squarely: the second card keeps the pile's x and y and
    // moves only forward, to two depth steps. The casts give the list a common element type.
    for (Pile* squared : {static_cast<Pile*>(game.suitPile[0]), static_cast<Pile*>(game.wastePile),
                          static_cast<Pile*>(game.deckPile)}) {
        const engine::Vec3 p = squared->position();
        laid(*squared, Suit::Diamond, Rang::As, true);
        Card& next = card(Suit::Diamond, Rang::Two);
        next.moveToPile(*squared);
        expectNear(next.destinationPosition, {p.x, p.y, p.z - 0.02f});
    }
}

TEST_F(CardsTest, LiftedMoveTravelsInFrontAndSettlesAtTheEnd) {
    for (bool onTheTop : {true, false}) {
        Card& c = card(Suit::Club, Rang::Three);
        // The card gets a known old slot at depth -0.3. It is not added to the pile afterwards, so
        // the second pass also aims at an empty pile.
        c.destinationPosition = {0.0f, 0.0f, -0.3f};
        c.gameobject->setPosition(c.destinationPosition);
        c.moveToPile(*game.tablePile[0], 0.0f, onTheTop);
        // The lift happens at once, before any frame has run: -0.3 becomes -0.9.
        EXPECT_NEAR(c.gameobject->position().z, -0.9f, 1e-5f);
        run(0.1);
        // With onTheTop the card keeps its lifted depth for the whole flight and drops at the end;
        // without it the depth travels along with the rest, so by now it is already close to its
        // target of -0.02.
        if (onTheTop) EXPECT_NEAR(c.gameobject->position().z, -0.9f, 1e-5f);
        else EXPECT_GT(c.gameobject->position().z, -0.2f);
        run(0.2);
        expectNear(c.gameobject->position(), c.destinationPosition);
        // moveToPile keeps the former destination here, which is what allows the card to be sent
        // back.
        EXPECT_EQ(c.previousPosition, (engine::Vec3{0.0f, 0.0f, -0.3f}));
    }
}

TEST_F(CardsTest, MoveToPreviousPositionReturnsToTheFormerSlot) {
    Card& c = laid(*game.tablePile[0], Suit::Club, Rang::Three, true);
    // The slot is copied now, since the next move overwrites destinationPosition.
    const engine::Vec3 slot = c.destinationPosition;
    c.moveToPile(*game.suitPile[0]);
    // After 0.1 seconds the card is still on its way, so the return has to replace a running move.
    run(0.1);
    c.moveToPreviousPosition();
    run(0.3);
    expectNear(c.gameobject->position(), slot);
}

TEST_F(CardsTest, ShakeIsSkippedForASlidingTableauCardButNotForAWasteCard) {
    struct Case {
        Pile* source;
        bool shakes;
    };
    const Case cases[] = {{game.tablePile[0], false}, {game.suitPile[0], false}, {game.wastePile, true}};
    for (const auto& c : cases) {
        Card& moving = card(Suit::Heart, Rang::Four);
        pileDrag& drag = *dragOf(moving).dragPile;
        // The source is recorded on the drag pile, and it decides what WrongMove does: a card from
        // the waste shakes, one from the tableau or a foundation goes on sliding.
        drag.setSourcePile(c.source);
        moving.moveToPile(*game.tablePile[0]);
        drag.addCard(&moving);
        // The id of the slide is kept, because the test needs to know afterwards whether that
        // particular tween survived.
        const int slide = moving.currentMove;
        moving.WrongMove();
        // Exactly one of the two may be going on. Either the slide still runs and wrongMove1 stays
        // at -1, or the slide has been stopped and wrongMove1 holds the id of the shake.
        EXPECT_EQ(engine.tweens().isRunning(slide), !c.shakes) << c.source->getPileName();
        EXPECT_EQ(moving.wrongMove1 != -1, c.shakes) << c.source->getPileName();
    }
}

TEST_F(CardsTest, ShakeGoesRightLeftAndBackWithoutChangingTheDestination) {
    Card& c = laid(*game.tablePile[0], Suit::Heart, Rang::Four, true);
    const engine::Vec3 slot = c.destinationPosition;
    c.WrongMove();
    // One frame of 0.035 seconds covers one leg of the shake, so each call lands on a turning
    // point: 0.028 to the right, 0.028 to the left, then back in the slot. Frames of 1/60 would
    // miss these points.
    run(0.035, 0.035);
    EXPECT_NEAR(c.gameobject->position().x, slot.x + 0.028f, 1e-4f);
    run(0.035, 0.035);
    EXPECT_NEAR(c.gameobject->position().x, slot.x - 0.028f, 1e-4f);
    run(0.035, 0.035);
    EXPECT_NEAR(c.gameobject->position().x, slot.x, 1e-4f);
    // The shake moves the object but not its destination, so the card still knows its proper slot.
    EXPECT_EQ(c.destinationPosition, slot);
}

TEST_F(CardsTest, WasteFanGroupsAndUngroups) {
    Card& c = laid(*game.wastePile, Suit::Spade, Rang::Six, true);
    c.groupInWastePile();
    run(0.5);
    // Grouping shifts the card two waste steps to the left of the pile, 2 * 0.29 = 0.58.
    EXPECT_NEAR(c.gameobject->position().x, 4.4f - 0.58f, 1e-5f);
    // The argument is an offset from the pile, not from where the card is now: the result is 4.4 -
    // 0.29, not 4.4 - 0.58 - 0.29.
    c.ungroupInWastePile(-0.29f);
    run(0.5);
    EXPECT_NEAR(c.gameobject->position().x, 4.4f - 0.29f, 1e-5f);
    EXPECT_NEAR(c.xDiff, -0.29f, 1e-5f);
}

TEST_F(CardsTest, HintCopyFloatsInFrontAndTakesNoTouches) {
    Card& source = laid(*game.tablePile[0], Suit::Diamond, Rang::Ten, true);
    Card copy(source, game, true);
    // Smaller z is nearer the viewer, so the copy floats 2.5 in front of its source.
    EXPECT_NEAR(copy.gameobject->position().z, source.gameobject->position().z - 2.5f, 1e-5f);
    EXPECT_EQ(copy.gameobject->localEulerAngles(), source.gameobject->localEulerAngles());
    // The copy has a drag handler, but one with no card attached and not initialized, so it cannot
    // be picked up.
    EXPECT_EQ(copy.dragHandler()->getCard(), nullptr);
    EXPECT_FALSE(dragOf(copy).initialized);
    // The copy is a local and is not held in cardList, so the test removes its scene object
    // itself.
    copy.destroyObject();
}

TEST_F(CardsTest, EmptyPileLookups) {
    Pile& p = *game.tablePile[0];
    // Empty piles answer in two ways: getCard, lastCard and firstCard return null, whereas
    // topCard, getTopCard and removeToEnd throw. removeLastCard simply does nothing.
    EXPECT_EQ(p.getCard(), nullptr);
    EXPECT_EQ(p.lastCard(), nullptr);
    EXPECT_EQ(p.firstCard(), nullptr);
    EXPECT_THROW(p.topCard(), std::out_of_range);
    EXPECT_THROW(p.getTopCard(), std::out_of_range);
    EXPECT_THROW(p.removeToEnd(1), std::out_of_range);
    p.removeLastCard();
    EXPECT_EQ(p.count(), 0);
}

TEST_F(CardsTest, ListOperationsKeepBottomFirstOrder) {
    Pile& p = *game.tablePile[0];
    std::vector<Card*> five;
    for (int r = 1; r <= 5; ++r) five.push_back(&card(Suit::Club, static_cast<Rang>(r)));
    p.addCards(five);
    EXPECT_EQ(five[4]->getPile(), &p);
    EXPECT_EQ(p.getCardBefore(five[0]), nullptr);
    EXPECT_EQ(p.getCardBefore(five[3]), five[2]);
    // Despite its name, topCard gives the first entry of the list, which is the bottom card.
    EXPECT_EQ(p.topCard(), five[0]);
    EXPECT_EQ(p.getToEnd(five[2]), (std::vector<Card*>{five[2], five[3], five[4]}));
    EXPECT_EQ(p.count(), 5);
    // The named card and everything after it leave the pile in unchanged order; getToEnd above
    // returned the same cards but left them in place.
    EXPECT_EQ(p.removeToEnd(five[2]), (std::vector<Card*>{five[2], five[3], five[4]}));
    EXPECT_EQ(p.count(), 2);
    EXPECT_EQ(five[4]->getPile(), &p) << "removal leaves the card's pile to the next insertion";
    p.addCards({five[2], five[3]});
    EXPECT_EQ(p.removeToEnd(2), (std::vector<Card*>{five[2], five[3]}));
    // getTopCard also takes the first entry, but removes it, so only five[1] is left.
    EXPECT_EQ(p.getTopCard(), five[0]);
    EXPECT_EQ(p.cards, (std::vector<Card*>{five[1]}));
    // five[0] has just been taken out, and asking for the run from a card that is not in the list
    // is an error, not an empty result.
    EXPECT_THROW(p.getToEnd(five[0]), std::invalid_argument);
    five[1]->flipWithoutAnimation();
    p.addCard(five[0]);
    int up = 0, down = 0;
    // Both counts come back through the reference arguments: five[1] was turned face up and
    // five[0] is still face down.
    p.getVisibleCard(up, down);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
}

TEST_F(CardsTest, StockStacksInstantlyOneStepInFrontPerCard) {
    pileDeck& deck = *game.deckPile;
    for (int i = 0; i < 24; ++i) deck.addCard(&card(Suit::Spade, static_cast<Rang>(i % 13 + 1)));
    // initDraw places the cards without a frame being run. The bottom card lies one step of 0.01
    // in front of the pile and the 24th lies 24 steps, 0.24.
    deck.initDraw();
    const engine::Vec3 m = deck.position();
    expectNear(deck.firstCard()->gameobject->position(), {m.x, m.y, m.z - 0.01f});
    expectNear(deck.lastCard()->destinationPosition, {m.x, m.y, m.z - 0.24f});
    const auto before = deck.cards;
    deck.shuffle();
    // A shuffle may happen to leave any order, so only the set of cards is compared. This form of
    // is_permutation reads as many cards from the deck as `before` holds, so the deck must not
    // have shrunk.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), deck.cards.begin()));
}

TEST_F(CardsTest, TableauStacksWithTheStepOfEachCard) {
    pileTable& table = *game.tablePile[0];
    Card& down = card(Suit::Spade, Rang::Two);
    Card& up = card(Suit::Spade, Rang::Three);
    up.flipWithoutAnimation();
    Card& last = card(Suit::Spade, Rang::Four);
    // addCards only fills the list; the positions come from initDraw, which reads each card's
    // face. The cards must therefore be turned before it runs.
    table.addCards({&down, &up, &last});
    table.initDraw();
    const engine::Vec3 m = table.position();
    expectNear(up.destinationPosition, {m.x, m.y - 0.13f, m.z - 0.02f});
    // The steps add up along the pile: 0.13 for the face-down card and 0.34 for the face-up one
    // give 0.47.
    expectNear(last.destinationPosition, {m.x, m.y - 0.47f, m.z - 0.03f});
    EXPECT_NEAR(last.yDiff, -0.47f, 1e-6f);
}

TEST_F(CardsTest, RunReturnsBelowAFaceDownTopCardAndFansOut) {
    pileTable& table = *game.tablePile[0];
    Card& hidden = laid(table, Suit::Club, Rang::Nine, false);
    pileDrag& drag = *dragOf(hidden).dragPile;
    std::vector<Card*> run3{&card(Suit::Heart, Rang::Eight), &card(Suit::Spade, Rang::Seven),
                            &card(Suit::Heart, Rang::Six)};
    for (Card* c : run3) c->flipWithoutAnimation();
    drag.addCards(run3);
    // The run is still held by the drag pile here, so its slots are worked out from the table's
    // hidden top card. The first card lies 0.13 below it, as it covers a face-down card, and the
    // others follow in steps of 0.34, giving 0.47 and 0.81.
    drag.moveToPile(table);
    const engine::Vec3 h = hidden.destinationPosition;
    expectNear(run3[0]->destinationPosition, {table.position().x, h.y - 0.13f, h.z - 0.01f});
    expectNear(run3[1]->destinationPosition, {table.position().x, h.y - 0.47f, h.z - 0.02f});
    expectNear(run3[2]->destinationPosition, {table.position().x, h.y - 0.81f, h.z - 0.03f});
    run(0.3);
    expectNear(run3[2]->gameobject->position(), run3[2]->destinationPosition);
}

TEST_F(CardsTest, OneCardOntoAFoundationLiesSquarelyInFront) {
    pileSuit& foundation = *game.suitPile[0];
    Card& ace = laid(foundation, Suit::Diamond, Rang::As, true);
    Card& two = card(Suit::Diamond, Rang::Two);
    pileDrag& drag = *dragOf(two).dragPile;
    drag.addCard(&two);
    drag.moveToPile(foundation);
    // The two keeps the foundation's x and y, with no fan, and lies one depth step in front of the
    // ace.
    expectNear(two.destinationPosition,
               {foundation.position().x, foundation.position().y, ace.destinationPosition.z - 0.01f});
}

TEST_F(CardsTest, DragPileLaysCardsOutWithoutTouchingTheirDestinations) {
    pileTable& table = *game.tablePile[0];
    Card& a = laid(table, Suit::Club, Rang::Nine, true);
    Card& b = laid(table, Suit::Heart, Rang::Eight, true);
    const engine::Vec3 slotA = a.destinationPosition;
    const engine::Vec3 slotB = b.destinationPosition;
    pileDrag& drag = *dragOf(a).dragPile;
    // Removing from `a` to the end takes both cards, lowest first, so the drag pile keeps their
    // order.
    drag.addCards(table.removeToEnd(&a));
    drag.gameobject->setPosition({1.0f, 1.0f, -0.6f});
    // Cards are laid out from the drag pile's own position: depth steps of 0.01 from -0.6, and the
    // second card 0.34 lower, at 1.0 - 0.34 = 0.66.
    drag.drawDeck();
    expectNear(a.gameobject->position(), {1.0f, 1.0f, -0.61f});
    expectNear(b.gameobject->position(), {1.0f, 0.66f, -0.62f});
    // The destinations still hold the slots on the table, so the cards can go back there after
    // being dragged.
    EXPECT_EQ(a.destinationPosition, slotA);
    EXPECT_EQ(b.destinationPosition, slotB);
}

TEST_F(CardsTest, MarkersShowTheirEmptyPileImages) {
    struct Case {
        Pile* pile;
        const char* image;
    };
    const Case cases[] = {
        {game.deckPile, "Textures/Piles/emptyPileDeck"},     {game.wastePile, "Textures/frame1"},
        {game.tablePile[3], "Textures/Piles/emptyPile"},     {game.suitPile[0], "Textures/Piles/emptyPileCarreau"},
        {game.suitPile[1], "Textures/Piles/emptyPileCoeur"}, {game.suitPile[2], "Textures/Piles/emptyPilePique"},
        {game.suitPile[3], "Textures/Piles/emptyPileTrefle"}};
    for (const auto& c : cases) {
        // The pile's texture and the one its sprite actually shows are separate values, so both
        // are checked.
        EXPECT_EQ(c.pile->texture->path(), c.image);
        EXPECT_EQ(c.pile->gameobject->getComponent<engine::Sprite>()->material().texture()->path(), c.image);
    }
    // Changing the stock's image must leave the markers of other piles as they were.
    game.deckPile->UpdateTexture("Textures/Piles/emptyPileDeckCross");
    EXPECT_EQ(game.tablePile[3]->texture->path(), "Textures/Piles/emptyPile");
    EXPECT_EQ(game.suitPile[2]->hasSuit(), pileSuit::Suit::spade);
}

TEST_F(CardsTest, SavedCardComesBackWhereItWas) {
    Card& original = laid(*game.tablePile[0], Suit::Heart, Rang::Jack, true);
    // The set and the previous position get unusual values, so a field lost on the way would show
    // up below.
    original.setCardSet(4);
    original.previousPosition = {1.0f, 2.0f, -0.5f};
    const persistence::SerializableCard saved = original.SerializableCard();
    EXPECT_EQ(saved.suit, 1);
    EXPECT_EQ(saved.rang, 11);
    EXPECT_TRUE(saved.frontVisible);
    game.cardList.push_back(std::make_unique<Card>(saved, game));
    const Card& rebuilt = *game.cardList.back();
    EXPECT_EQ(rebuilt.stringId, "24");
    EXPECT_EQ(rebuilt.objectName(), "1_11");
    EXPECT_TRUE(rebuilt.isVisible());
    // A card saved face up comes back already turned, without any frame being run.
    EXPECT_FLOAT_EQ(rebuilt.gameobject->localEulerAngles().y, -180.0f);
    // The record holds the resting place, so a card returns to its destination and not to some
    // point along a move.
    EXPECT_EQ(rebuilt.gameobject->position(), original.destinationPosition);
    EXPECT_EQ(rebuilt.previousPosition, original.previousPosition);
    EXPECT_EQ(rebuilt.frontCardPath(), "Textures/Cards/HD/Set4/1_11");
    // Saving the rebuilt card again must give an equal record, which checks the whole round trip
    // at once.
    EXPECT_EQ(rebuilt.SerializableCard(), saved);
}

TEST_F(CardsTest, SavedCardWithSetsZeroUsesSetOneAndBadRecordsAreRefused) {
    persistence::SerializableCard saved;
    // Both positions are optional in the record, so they must be filled in before it can make a
    // card. The set numbers are left at their defaults.
    saved.destinationPosition = persistence::Vector3Serializer{0.0f, 0.0f, -0.02f};
    saved.previousPosition = saved.destinationPosition;
    saved.suit = 3;
    saved.rang = 13;
    game.cardList.push_back(std::make_unique<Card>(saved, game));
    EXPECT_EQ(game.cardList.back()->cardSet, 1);
    EXPECT_EQ(game.cardList.back()->backSet, 1);
    EXPECT_FALSE(game.cardList.back()->isVisible());
    // Each bad record starts as a copy of the valid one with a single fault, so the exception can
    // have only one cause.
    persistence::SerializableCard noPlace = saved;
    noPlace.destinationPosition.reset();
    EXPECT_THROW(Card(noPlace, game), std::invalid_argument);
    persistence::SerializableCard badRank = saved;
    // Ranks run from 1 to 13. The king was accepted above, so 14 is the first value beyond the
    // range.
    badRank.rang = 14;
    EXPECT_THROW(Card(badRank, game), std::invalid_argument);
}
