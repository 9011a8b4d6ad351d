// Undo of every record kind: the cards come back to their exact places, and the counts, flags and points with them.
#include "game/Move.h"
#include "game/MoveDeck.h"
#include "game/MoveFromTo.h"
#include "game/MoveTurnCard.h"
#include "game/MoveTurnDeck.h"
#include "rules_fixture.h"

// s() is the x step between two fanned waste cards and wasteX() the x of the pile itself, so a
// card n steps out in the fan is expected at wasteX() - n * s().
class UndoTest : public RulesTest {
protected:
    float s() const { return game->cardWasteXSpace; }
    float wasteX() const { return game->wastePile->position().x; }
};

// An undo that goes through raises both move and undoMoveCount, so counters that stand still show
// the call was refused. Three refusals are tried: an empty moveList, a won game and a cancelled
// hint.
TEST_F(UndoTest, NothingToUndoOrAWonGameChangesNothing) {
    layout({{"PileTable1", "Kd"}, {"PileWaste", "Qs"}});
    game->UndoMove();
    EXPECT_EQ(game->move, 0);
    EXPECT_EQ(game->undoMoveCount, 0);
    tap(card("Qs"));
    const TableSnapshot played = TableSnapshot::of(*game);
    // The state is forced by hand so that a record is still waiting when the undo is refused. It
    // goes back to playing before hintCancelled is set, which leaves that flag as the sole reason
    // for the second refusal.
    game->gameState = GameState::gamewon;
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), played);
    EXPECT_EQ(game->move, 1);
    EXPECT_EQ(game->moveList.size(), 1u);
    game->gameState = GameState::playing;
    game->hintCancelled = true;
    game->UndoMove();
    EXPECT_EQ(game->moveList.size(), 1u) << "the touch that ended a hint undoes nothing";
}

TEST_F(UndoTest, RunThatUncoveredACardComesBackOntoItFaceDown) {
    // Codes run from the bottom of a pile to its top, and a leading minus means face down. The red
    // 8h run fits the black 9s; moving it uncovers 9c, so hidden cards go from 2 to 1 and the
    // score from 0 to 5.
    layout({{"PileTable4", "-3d -9c 8h 7s 6d"}, {"PileTable6", "9s"}});
    const TableSnapshot before = TableSnapshot::of(*game);
    ASSERT_EQ(tap(card("8h")), game->tablePile[5]);
    EXPECT_TRUE(card("9c").isVisible());
    EXPECT_EQ(game->nbHiddenCards, 1);
    EXPECT_EQ(game->score, 5);
    auto& record = dynamic_cast<MoveFromTo&>(*game->moveList.back());
    EXPECT_EQ(record.fromName, "PileTable4");
    EXPECT_EQ(record.toName, "PileTable6");
    EXPECT_EQ(record.nbCards, 3);
    // This flag is what tells the undo to turn 9c down again before the run covers it; the names
    // and the count alone would not say whether the card below had been hidden.
    EXPECT_TRUE(record.needUnflip);
    EXPECT_EQ(record.score, 5);
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), before);
    // Undoing is a move itself: one for the tap and one for the undo make 2. The snapshots compare
    // equal all the same, so they leave the move count out and it has to be checked apart.
    EXPECT_EQ(game->move, 2);
    EXPECT_EQ(game->undoMoveCount, 1);
    EXPECT_TRUE(game->moveList.empty());
    // The run travels lifted in front of the table and settles in its old slots.
    EXPECT_LT(card("8h").gameobject->position().z, card("8h").destinationPosition.z - 0.5f);
    settle();
    for (const char* code : {"8h", "7s", "6d"})
        expectNear(card(code).gameobject->position(), card(code).destinationPosition);
    EXPECT_FLOAT_EQ(card("9c").gameobject->localEulerAngles().y, 0.0f) << "turned face down again";
}

// The first draw shows 9h, 8h and 7h, and playing 7h leaves a fan of two. The second draw groups
// those two, so its undo must spread exactly two cards again, with 8h one step and 9h two steps
// out and the front place still free.
TEST_F(UndoTest, DrawThreeUndoSpreadsTheOldFanAgain) {
    startWith(false, 3);
    layout({{"PileDeck", "-4h -5h -6h -7h -8h -9h"}, {"PileTable1", "8s"}}, true);
    game->drawCard(3);
    tap(card("7h"));
    ASSERT_EQ(game->nbVisibleCardOnWaste, 2);
    const TableSnapshot before = TableSnapshot::of(*game);
    game->drawCard(3);
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), before);
    EXPECT_EQ(codesOf(*game->deckPile), "-4h -5h -6h");
    EXPECT_NEAR(card("8h").destinationPosition.x, wasteX() - s(), 1e-5f);
    EXPECT_NEAR(card("9h").destinationPosition.x, wasteX() - 2 * s(), 1e-5f);
}

TEST_F(UndoTest, TurnOverUndoRebuildsTheWasteAndItsFan) {
    startWith(false, 3);
    // Eight cards come off in draws of 3, 3 and 2, so the fan showing before the turn-over holds
    // two cards. Counting a full three after the undo would be wrong.
    layout({{"PileDeck", "-3h -4h -5h -6h -7h -8h -9h -10h"}}, true);
    while (game->deckPile->count() > 0) game->drawCard(3);
    ASSERT_EQ(game->nbVisibleCardOnWaste, 2);
    const TableSnapshot before = TableSnapshot::of(*game);
    game->turnDeck();
    ASSERT_EQ(game->wastePile->count(), 0);
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), before);
    EXPECT_EQ(game->deckPile->count(), 0);
}

TEST_F(UndoTest, UndoingThePlayOfTheOnlyShowingCardShowsItAsBefore) {
    startWith(false, 3);
    // Only the jack shows, alone at the grouped place over three older waste cards.
    layout({{"PileDeck", "-Jd -2c -3c -4c"}, {"PileTable1", "Qs"}}, true);
    game->drawCard(3);
    game->drawCard(3);
    ASSERT_EQ(codesOf(*game->wastePile), "4c 3c 2c Jd");
    ASSERT_EQ(game->nbVisibleCardOnWaste, 1);
    const TableSnapshot before = TableSnapshot::of(*game);
    // Taking the jack away brings 2c into view, so the count stays at 1 instead of dropping to 0.
    // An undo that merely added one for the returning card would reach 2; the record has to keep
    // the old count.
    ASSERT_EQ(tap(card("Jd")), game->tablePile[0]);
    EXPECT_EQ(game->nbVisibleCardOnWaste, 1);
    game->UndoMove();
    EXPECT_EQ(game->nbVisibleCardOnWaste, 1) << "one card showed before the move";
    EXPECT_NEAR(card("Jd").destinationPosition.x, wasteX() - 2 * s(), 1e-5f);
    EXPECT_EQ(TableSnapshot::of(*game), before);
}

// The two scores are kept side by side. The ace is worth 5 Vegas points and its record holds 0
// standard points, so -47 returns to -52. The queen on the king is the reverse: nothing for Vegas,
// 5 for the standard score.
TEST_F(UndoTest, VegasTakesBackOnlyTheVegasPoints) {
    startWith(true, 1);
    layout({{"PileTable1", "Ks"}, {"PileDeck", "-Qh -Ad"}}, true);
    ASSERT_EQ(game->vegasScore, -52);
    game->drawCard(1);
    tap(card("Ad"));
    EXPECT_EQ(game->vegasScore, -47);
    EXPECT_EQ(game->moveList.back()->vegasScore, 5);
    EXPECT_EQ(game->moveList.back()->score, 0);
    game->UndoMove();
    EXPECT_EQ(game->vegasScore, -52);
    game->drawCard(1);
    game->drawCard(1);
    ASSERT_EQ(tap(card("Qh")), game->tablePile[0]);
    EXPECT_EQ(game->vegasScore, -52);
    EXPECT_EQ(game->score, 5) << "the hidden standard score counts the play";
    game->UndoMove();
    EXPECT_EQ(game->vegasScore, -52);
    EXPECT_EQ(game->score, 5) << "under Vegas scoring an undo takes back Vegas points only";
}

TEST_F(UndoTest, UndoTakesBackTheRecordedPointsWithTheFloor) {
    layout({{"PileTable1", "Kd"}, {"PileWaste", "Qs"}});
    tap(card("Qs"));
    ASSERT_EQ(game->score, 5);
    game->score = 2;  // a time penalty meanwhile
    // The record holds 5 points but just 2 are left, so 2 - 5 would give -3; the score stops at 0.
    game->UndoMove();
    EXPECT_EQ(game->score, 0);
}

TEST_F(UndoTest, TakingACardBackFromAFoundationAndUndoingItLeavesTheScoreAsItWas) {
    // The score stops at 0, so the record keeps what the move really took and the undo gives back just that.
    struct Case {
        int score, afterMove, recorded;
    };
    // The move costs 15 points. From 7 the score can fall by no more than 7, so -7 is recorded and
    // the undo computes 0 + 7 = 7. With -15 recorded it would end on 15, more than the player had.
    for (const Case c : {Case{0, 0, 0}, Case{7, 0, -7}, Case{14, 0, -14}, Case{15, 0, -15}, Case{40, 25, -15}}) {
        SCOPED_TRACE(c.score);
        layout({{"PileTable1", "9h"}, {"PileSpade", "As 2s 3s 4s 5s 6s 7s 8s"}});
        game->redrawAllowed = true;
        game->score = c.score;
        tap(card("8s"));
        EXPECT_EQ(game->score, c.afterMove);
        EXPECT_EQ(game->moveList.back()->score, c.recorded);
        game->UndoMove();
        EXPECT_EQ(game->score, c.score);
    }
}

TEST_F(UndoTest, UndoPutsTheNoMoreMoveFlagsBack) {
    layout({{"PileDeck", "-5h -6h"}});
    struct Case {
        bool possible;
        bool noMore;
    };
    // All four pairs of flags are tried, and between draw and undo both are set to their
    // opposites. That way the undo has to write each flag from the record; leaving one alone would
    // fail. The drawn card returns each time, so the deck never runs out.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        game->possibleNoMoreMove = c.possible;
        game->noMoreMove = c.noMore;
        game->drawCard(1);
        game->possibleNoMoreMove = !c.possible;
        game->noMoreMove = !c.noMore;
        game->UndoMove();
        EXPECT_EQ(game->possibleNoMoreMove, c.possible);
        EXPECT_EQ(game->noMoreMove, c.noMore);
    }
}

TEST_F(UndoTest, TurnCardRecordTurnsTheCardDownAgain) {
    layout({{"PileTable2", "-7c"}});
    card("7c").flipWithoutAnimation();
    // The card is turned face up first and the record is made for it afterwards. Its cardName
    // joins suit number and rank: clubs are 3, hence 3_7.
    game->moveList.push_back(std::make_unique<MoveTurnCard>(*game, card("7c")));
    EXPECT_EQ(game->nbHiddenCards, 0);
    EXPECT_EQ(game->score, 5);
    EXPECT_TRUE(game->firstMove);
    EXPECT_EQ(dynamic_cast<MoveTurnCard&>(*game->moveList.back()).cardName, "3_7");
    game->UndoMove();
    EXPECT_FALSE(card("7c").isVisible());
    EXPECT_EQ(game->nbHiddenCards, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->move, 2);
}

TEST_F(UndoTest, RestoredRecordsUndoLikeTheOriginals) {
    layout({{"PileTable4", "-9c 8h"}, {"PileTable6", "9s"}});
    const TableSnapshot before = TableSnapshot::of(*game);
    tap(card("8h"));
    const auto& made = dynamic_cast<MoveFromTo&>(*game->moveList.back());
    // The Restored tag builds an empty record, without carrying out a move, and the fields are
    // then filled one by one. Piles are held by name, so a record can be rebuilt without pointers
    // into the table.
    auto restored = std::make_unique<MoveFromTo>(*game, Move::Restored{});
    restored->fromName = made.fromName;
    restored->toName = made.toName;
    restored->nbCards = made.nbCards;
    restored->nbVisibleCards = made.nbVisibleCards;
    restored->needUnflip = made.needUnflip;
    restored->score = made.score;
    const int moves = game->move;
    // This assignment destroys the first record, and made refers to it. The fields therefore have
    // to be copied before this line, and made must not be read after it.
    game->moveList.back() = std::move(restored);
    EXPECT_EQ(game->move, moves) << "rebuilding a record repeats none of its effects";
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), before);
}

TEST_F(UndoTest, ARecordWhosePilesDoNotHoldItsCardsIsDroppedHarmlessly) {
    layout({{"PileTable4", "8h"}});
    auto broken = std::make_unique<MoveFromTo>(*game, Move::Restored{});
    broken->fromName = "PileTable4";
    // No tableau pile has this name, so there is nowhere to take the card from. The undo must
    // leave 8h where it lies and still remove the record, or later undos would keep meeting it at
    // the end of the list.
    broken->toName = "PileTable9";
    broken->nbCards = 1;
    game->moveList.push_back(std::move(broken));
    const TableSnapshot before = TableSnapshot::of(*game);
    game->UndoMove();
    EXPECT_EQ(TableSnapshot::of(*game), before);
    EXPECT_TRUE(game->moveList.empty());
}
