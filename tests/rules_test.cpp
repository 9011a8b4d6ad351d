// Where cards may go (lookups, legality, tap and drop targets), the no-more-moves state machine, the stock and
// the waste fan.
#include <nlohmann/json.hpp>

#include "game/MoveDeck.h"
#include "game/MoveTurnDeck.h"
#include "rules_fixture.h"

namespace {

// Both the draw-one and the draw-three tests read the stock's marker through this path, which ends
// in "Cross" once no turn-over is left.
const std::string& markerPath(const Pile& pile) { return pile.texture->path(); }

}  // namespace

// Names match as a whole: "PileTable" without a number finds nothing, and neither does
// "PileTable8", since the tableau stops at seven. The drag pile has no entry under its name
// either. A miss gives null instead of throwing, so callers must check.
TEST_F(RulesTest, PilesAndCardsAreFoundByName) {
    const std::vector<std::pair<std::string, Pile*>> cases = {{"PileDeck", game->deckPile},
                                                              {"PileWaste", game->wastePile},
                                                              {"PileTable1", game->tablePile[0]},
                                                              {"PileTable7", game->tablePile[6]},
                                                              {"PileDiamond", game->suitPile[0]},
                                                              {"PileHeart", game->suitPile[1]},
                                                              {"PileSpade", game->suitPile[2]},
                                                              {"PileClub", game->suitPile[3]},
                                                              {"PileTable8", nullptr},
                                                              {"PileTable", nullptr},
                                                              {"PileDrag", nullptr},
                                                              {"", nullptr}};
    for (const auto& [name, pile] : cases) EXPECT_EQ(game->getPile(name), pile) << name;
    EXPECT_EQ(game->getPile(game->tablePile[3]->gameobject), game->tablePile[3]);
    // The cast makes this a lookup by scene object rather than by name; a null object finds no
    // pile.
    EXPECT_EQ(game->getPile(static_cast<const engine::SceneObject*>(nullptr)), nullptr);
    // A card id is the suit number, an underscore and the rank. Suits count from 0 in the order
    // diamonds, hearts, spades, clubs, so "1_11" is the jack of hearts and "4_1" lies past the
    // last suit.
    EXPECT_EQ(game->getCard("0_1"), &card("Ad"));
    EXPECT_EQ(game->getCard("3_13"), &card("Kc"));
    EXPECT_EQ(game->getCard("1_11"), &card("Jh"));
    EXPECT_EQ(game->getCard("4_1"), nullptr);
}

// Both results come back through references, and the same two variables serve all three calls.
// Each call must therefore null the one it does not fill: after the first, `pile` still holds the
// spade foundation, and the second has to clear it.
TEST_F(RulesTest, TargetPileTellsAPileMarkerFromACard) {
    Pile* pile = nullptr;
    Card* hit = nullptr;
    game->getTargetPile(game->suitPile[2]->gameobject, pile, hit);
    EXPECT_EQ(pile, game->suitPile[2]);
    EXPECT_EQ(hit, nullptr);
    game->getTargetPile(card("7h").gameobject, pile, hit);
    EXPECT_EQ(pile, nullptr);
    EXPECT_EQ(hit, &card("7h"));
    // The table object is neither a pile nor a card, so both results end up null.
    game->getTargetPile(game->table, pile, hit);
    EXPECT_EQ(pile, nullptr);
    EXPECT_EQ(hit, nullptr);
}

// One drag pile held over one target. `table` is in the form layout() takes, and `dragged` runs
// from the base of the run to its top card. `source` only names where the run claims to come from;
// the cards need not lie there.
struct LegalityCase {
    const char* what;
    std::map<std::string, std::string> table;
    std::string source;
    std::vector<std::string> dragged;
    std::string target;
    bool allowed;
};

// The drag pile is filled by hand, without touch handlers, so isMoveAllowed is judged alone. The
// source counts too: a red six fits a black seven, but the same six is refused when that seven's
// pile is its own source.
TEST_F(RulesTest, LegalityOfPuttingADragPileOnAPile) {
    const std::vector<LegalityCase> cases = {
        {"ace on its own empty foundation", {}, "PileWaste", {"Ad"}, "PileDiamond", true},
        {"ace on another suit's empty foundation", {}, "PileWaste", {"Ad"}, "PileHeart", false},
        {"next rank of the suit", {{"PileSpade", "As 2s"}}, "PileWaste", {"3s"}, "PileSpade", true},
        {"next rank of the other suit", {{"PileSpade", "As 2s"}}, "PileWaste", {"3c"}, "PileSpade", false},
        {"rank skipped", {{"PileSpade", "As 2s"}}, "PileWaste", {"4s"}, "PileSpade", false},
        {"not an ace on an empty foundation", {}, "PileWaste", {"2d"}, "PileDiamond", false},
        {"two-card run to a foundation", {{"PileDiamond", "Ad"}}, "PileTable1", {"2d", "Ac"}, "PileDiamond", false},
        {"king on an empty tableau pile", {}, "PileWaste", {"Kh"}, "PileTable4", true},
        {"queen on an empty tableau pile", {}, "PileWaste", {"Qh"}, "PileTable4", false},
        {"red six on a black seven", {{"PileTable2", "7c"}}, "PileWaste", {"6h"}, "PileTable2", true},
        {"red run on a black seven", {{"PileTable2", "7s"}}, "PileTable5", {"6d", "5c", "4h"}, "PileTable2", true},
        {"red six on a red seven", {{"PileTable2", "7d"}}, "PileWaste", {"6h"}, "PileTable2", false},
        {"red six on a face-down black seven", {{"PileTable2", "-7c"}}, "PileWaste", {"6h"}, "PileTable2", false},
        {"red six on a black eight", {{"PileTable2", "8c"}}, "PileWaste", {"6h"}, "PileTable2", false},
        {"back on its own source", {{"PileTable2", "7c"}}, "PileTable2", {"6h"}, "PileTable2", false},
        {"the waste is no target", {}, "PileTable1", {"6h"}, "PileWaste", false},
        {"the stock is no target", {}, "PileTable1", {"6h"}, "PileDeck", false},
        {"foundation card back onto the tableau", {{"PileTable3", "9s"}}, "PileHeart", {"8h"}, "PileTable3", true},
    };
    for (const LegalityCase& c : cases) {
        // Cards the case does not name go face down into the stock, which is where the dragged
        // cards are then taken from.
        layout(c.table);
        pileDrag& drag = *dragOf(card(c.dragged.front())).dragPile;
        drag.setSourcePile(game->getPile(c.source));
        for (const std::string& code : c.dragged) {
            // A card must leave its pile's list before it joins the drag pile, or it would stand
            // in both. Coming from the stock it is face down, hence the flip.
            card(code).pile->removeCard(&card(code));
            if (!card(code).isVisible()) card(code).flipWithoutAnimation();
            drag.addCard(&card(code));
        }
        EXPECT_EQ(game->isMoveAllowed(drag, *game->getPile(c.target)), c.allowed) << c.what;
        // The cards were added by hand and no drop takes them away, so the drag pile is emptied
        // before the next table is laid out.
        drag.Clear();
    }
}

// A tap on `tapped` with `table` laid out by layout(); `expected` is the name of the pile the card
// ends on.
struct TapCase {
    const char* what;
    std::map<std::string, std::string> table;
    std::string tapped;
    std::string expected;  // empty: refused
};

// A single card tries the foundations before the tableau, and the tableau is tried from the left.
// A run skips the foundations: 3d would fit on Ad 2d, but with 2c lying on it both cards go to the
// 4c on PileTable6.
TEST_F(RulesTest, TapSendsTheCardsToTheFirstPileThatTakesThem) {
    const std::vector<TapCase> cases = {
        {"king to the leftmost empty pile",
         {{"PileTable1", "Qc"},
          {"PileTable2", "Jd"},
          {"PileTable4", "9s"},
          {"PileTable6", "8d"},
          {"PileTable7", "7c"},
          {"PileWaste", "Kh"}},
         "Kh",
         "PileTable3"},
        {"red six to the first black seven",
         {{"PileTable1", "Kd"},
          {"PileTable2", "7s"},
          {"PileTable3", "Kc"},
          {"PileTable4", "Kh"},
          {"PileTable5", "Ks"},
          {"PileTable6", "7c"},
          {"PileTable7", "Qd"},
          {"PileWaste", "6h"}},
         "6h",
         "PileTable2"},
        {"a single card prefers the foundation",
         {{"PileTable2", "3c"}, {"PileHeart", "Ah"}, {"PileWaste", "2h"}},
         "2h",
         "PileHeart"},
        {"an ace goes only to its own foundation", {{"PileTable5", "Ac"}}, "Ac", "PileClub"},
        {"a run goes to the tableau even when its base fits the foundation",
         {{"PileTable1", "-4s 3d 2c"}, {"PileTable6", "4c"}, {"PileDiamond", "Ad 2d"}},
         "3d",
         "PileTable6"},
        {"a lone king moves to the leftmost other empty pile",
         {{"PileTable1", "Qs"}, {"PileTable2", "Qh"}, {"PileTable3", "Kd"}, {"PileTable4", "9s"}},
         "Kd",
         "PileTable5"},
        {"a lone king with no other empty pile is refused",
         {{"PileTable1", "Qs"},
          {"PileTable2", "Qh"},
          {"PileTable3", "Kd"},
          {"PileTable4", "9s"},
          {"PileTable5", "9c"},
          {"PileTable6", "9h"},
          {"PileTable7", "9d"}},
         "Kd",
         ""},
        {"a pile whose top card is face down takes nothing",
         {{"PileTable1", "-8c"},
          {"PileTable2", "Qs"},
          {"PileTable3", "Qh"},
          {"PileTable4", "Qd"},
          {"PileTable5", "Qc"},
          {"PileTable6", "Js"},
          {"PileTable7", "Jh"},
          {"PileWaste", "7d"}},
         "7d",
         ""},
    };
    for (const TapCase& c : cases) {
        layout(c.table);
        // Source and order are noted before the tap, because afterwards the card may report
        // another pile.
        Pile* source = card(c.tapped).getPile();
        const std::string before = codesOf(*source);
        Pile* target = tap(card(c.tapped));
        EXPECT_EQ(target ? target->getPileName() : "", c.expected) << c.what;
        // A refused tap must leave no trace: the run returns in the same order and no undo record
        // is added.
        if (!target) {
            EXPECT_EQ(codesOf(*source), before) << c.what << ": refused cards go back in their order";
            EXPECT_TRUE(game->moveList.empty()) << c.what;
        }
    }
}

// The nine of spades could take the eight of hearts in both cases, so the redraw setting alone
// decides. When it is off, the foundation keeps all eight cards and nothing is recorded.
TEST_F(RulesTest, AFoundationCardLeavesOnATapOnlyWhileRedrawIsAllowed) {
    struct Case {
        bool redrawAllowed;
        std::string expected;
    };
    for (const Case& c : {Case{true, "PileTable3"}, Case{false, ""}}) {
        SCOPED_TRACE(c.redrawAllowed);
        layout({{"PileTable3", "9s"}, {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h 8h"}});
        game->allowRedraw(c.redrawAllowed);
        Pile* target = tap(card("8h"));
        EXPECT_EQ(target ? target->getPileName() : "", c.expected);
        EXPECT_EQ(codesOf(pile("PileHeart")), c.redrawAllowed ? "Ah 2h 3h 4h 5h 6h 7h" : "Ah 2h 3h 4h 5h 6h 7h 8h");
        EXPECT_EQ(game->moveList.size(), c.redrawAllowed ? 1u : 0u);
    }
}

// The dragged 7d fits on the black eights p3 and p4 but not on the red eight p5, which lies
// between them. Legality is settled before distance, so p5 never wins, even with the drop right on
// it.
TEST_F(RulesTest, DropGoesToTheNearestAllowedPileAndTheLastOnATie) {
    layout({{"PileTable3", "8c"}, {"PileTable4", "8s"}, {"PileTable5", "8h"}, {"PileWaste", "7d"}});
    pileDrag& drag = *dragOf(card("7d")).dragPile;
    drag.setSourcePile(game->wastePile);
    drag.addCard(game->wastePile->getCard());
    Pile* p3 = game->tablePile[2];
    Pile* p4 = game->tablePile[3];
    Pile* p5 = game->tablePile[4];
    // Markers at exact places, so that a tie is a tie.
    p3->gameobject->setPosition({-1.0f, 0.0f, 0.0f});
    p4->gameobject->setPosition({1.0f, 0.0f, 0.0f});
    p5->gameobject->setPosition({0.0f, 0.0f, 0.0f});
    // The candidates include p3 twice and the waste, which is the drag's own source. The depth of
    // -5 is equally far from all three tableau markers, so only x and y can tell them apart.
    auto dropAt = [&](float x, float y) {
        drag.gameobject->setPosition({x, y, -5.0f});
        return game->findDropTarget(drag, {p3, p4, p3, p5, game->wastePile});
    };
    // Across, the drop is 0.8 from p3 and 1.2 from p4; the refused p5 is nearer than either.
    EXPECT_EQ(dropAt(-0.2f, 0.5f), p3);
    EXPECT_EQ(dropAt(0.2f, -0.5f), p4);
    EXPECT_EQ(dropAt(0.0f, 0.3f), p4) << "equal distance: the later pile wins";
    // The drop lies exactly on p5, which leaves p3 and p4 both at distance 1, a tie once more.
    EXPECT_EQ(dropAt(0.0f, 0.0f), p4) << "the red eight refuses the red seven however near";
    // With no allowed candidate, or no candidates at all, the result is null.
    EXPECT_EQ(game->findDropTarget(drag, {p5, game->wastePile}), nullptr);
    EXPECT_EQ(game->findDropTarget(drag, {}), nullptr);
    drag.Clear();
}

// A stuck table: red tops only, so nothing fits on the tableau, and a stock of red cards that fit nowhere.
// `extraStock` joins the top of the stock.
std::map<std::string, std::string> stuckTable(const std::string& stock) {
    // Each pile hides a black card under its red top, so there is something to uncover but no way
    // to do it: no black card shows, no pile is empty for the kings, and no ace is in sight to
    // start a foundation.
    return {{"PileTable1", "-2c Kh"}, {"PileTable2", "-3c Kd"}, {"PileTable3", "-4c Qh"}, {"PileTable4", "-5c Qd"},
            {"PileTable5", "-6c 9h"}, {"PileTable6", "-7c 9d"}, {"PileTable7", "-8c 7h"}, {"PileDeck", stock}};
}

// Two flags work in steps: `possibleNoMoreMove` is a suspicion raised at the end of a fruitless
// pass, and `noMoreMove` is the verdict. The tests follow how draws, turn-overs, card moves and
// undo change them.
class NoMoreMoveTest : public RulesTest {
protected:
    // Draws until the stock is empty; returns the flags (possible, noMore) after each draw.
    std::vector<std::pair<bool, bool>> passThroughStock() {
        // The last entry belongs to the draw that empties the stock. Callers read it with back(),
        // so the stock must hold at least one card on entry. The waste is not turned over here.
        std::vector<std::pair<bool, bool>> flags;
        while (game->deckPile->count() > 0) {
            game->drawCard(game->cardsToDraw);
            flags.emplace_back(game->possibleNoMoreMove, game->noMoreMove);
        }
        return flags;
    }
};

TEST_F(NoMoreMoveTest, StandardScoringNeedsTwoFruitlessPassesThroughTheStock) {
    // The other cards stay off the table; in the stock they would bring useful draws. Four cards
    // drawn singly give four entries in the flags.
    layout(stuckTable("-3h -4h -5h -6h"), true);
    const auto first = passThroughStock();
    // Writing `i + 1 < size` leaves out the emptying draw, and unlike `size - 1` it cannot wrap
    // around when the list is empty.
    for (std::size_t i = 0; i + 1 < first.size(); ++i) EXPECT_FALSE(first[i].first || first[i].second) << i;
    EXPECT_TRUE(first.back().first) << "the draw that empties the stock finds nothing useful";
    EXPECT_FALSE(first.back().second);
    game->turnDeck();
    EXPECT_TRUE(game->possibleNoMoreMove) << "turning the waste over runs no check";
    const auto second = passThroughStock();
    EXPECT_TRUE(second.back().second) << "still nothing after a whole pass";
    // Only the verdict is checked here, since the suspicion was already raised when this pass
    // began.
    for (std::size_t i = 0; i + 1 < second.size(); ++i) EXPECT_FALSE(second[i].second) << i;
}

// The first pass draws 6h, 5h, Js, 3h and still ends in suspicion, because 3h, the last card, fits
// nowhere. Turning over restores the same order, so the third draw of the second pass shows the
// jack again and clears the flag. The 3h that follows can then raise only the suspicion, not the
// verdict.
TEST_F(NoMoreMoveTest, AUsefulDrawInBetweenClearsTheSuspicion) {
    layout(stuckTable("-3h -Js -5h -6h"), true);  // the jack of spades fits on a red queen
    passThroughStock();
    ASSERT_TRUE(game->possibleNoMoreMove);
    game->turnDeck();
    for (int i = 0; i < 3; ++i) game->drawCard(1);
    EXPECT_EQ(game->wastePile->lastCard(), &card("Js"));
    EXPECT_FALSE(game->possibleNoMoreMove);
    const auto rest = passThroughStock();
    EXPECT_TRUE(rest.back().first);
    EXPECT_FALSE(rest.back().second) << "the pass was interrupted by a useful draw";
}

// With no turn-over left, a second pass can never come, so the draw that empties the stock sets
// both flags at once.
TEST_F(NoMoreMoveTest, VegasWithoutRedealJudgesAtTheEndOfTheOnlyPass) {
    startWith(true, 1);
    // `vegasWaste` holds the turn-overs still left, not those already made.
    ASSERT_EQ(game->vegasWaste, 0);
    layout(stuckTable("-3h -4h -5h"), true);
    const auto pass = passThroughStock();
    EXPECT_TRUE(pass.back().first);
    EXPECT_TRUE(pass.back().second);
    game->turnDeck();
    EXPECT_TRUE(game->vegasWarningActivated);
    EXPECT_EQ(game->deckPile->count(), 0) << "no redeal is left";
    // The three records are the three draws; the refused turn-over adds none.
    EXPECT_EQ(game->moveList.size(), 3u);
}

// Five cards go in draws of three and two. The first pass ends with turn-overs left, so it raises
// only the suspicion; after one turn-over the second pass brings the verdict.
TEST_F(NoMoreMoveTest, VegasDrawThreeJudgesOnceTheRedealsAreUsedUp) {
    startWith(true, 3);
    ASSERT_EQ(game->vegasWaste, 2);
    layout(stuckTable("-3h -4h -5h -6h -10h"), true);
    passThroughStock();
    EXPECT_TRUE(game->possibleNoMoreMove);
    EXPECT_FALSE(game->noMoreMove);
    game->turnDeck();
    passThroughStock();
    EXPECT_TRUE(game->noMoreMove);
}

// With stock and waste empty there is no pass to wait for, so the verdict comes straight from the
// card move. Undoing that move must take the verdict back as well.
TEST_F(NoMoreMoveTest, AMoveThatLeavesNothingWithStockAndWasteEmptyEndsTheGame) {
    layout({{"PileTable1", "Kh"}, {"PileTable2", "Qs"}}, true);
    ASSERT_TRUE(game->isMovePossible()) << "the queen empties her pile onto the king";
    EXPECT_EQ(tap(card("Qs")), game->tablePile[0]);
    EXPECT_TRUE(game->noMoreMove);
    game->UndoMove();
    EXPECT_FALSE(game->noMoreMove);
}

TEST_F(NoMoreMoveTest, VegasWithoutRedealFollowsTheProbeAfterEveryMove) {
    startWith(true, 1);
    layout({{"PileTable1", "-5c Kh"}, {"PileTable2", "Qs"}, {"PileWaste", "3h"}}, true);
    // Set by hand, so that the check after the queen's move shows the move itself recomputed the
    // flag.
    game->noMoreMove = true;
    tap(card("Qs"));
    EXPECT_FALSE(game->noMoreMove) << "the king can still move to the empty pile and uncover a card";
    // The king takes the queen along to PileTable2, which her own move had emptied, and the five
    // of clubs beneath turns face up.
    tap(card("Kh"));
    EXPECT_EQ(codesOf(*game->tablePile[0]), "5c");
    EXPECT_TRUE(game->noMoreMove) << "nothing useful is left";
    EXPECT_FALSE(game->possibleNoMoreMove) << "card moves never touch the suspicion";
}

// ---- Stock and waste ----

class WasteTest : public RulesTest {
protected:
    // Sideways step between neighbouring cards of the fan; expected places are written as
    // multiples of it.
    float s() const { return game->cardWasteXSpace; }
    // Offsets run from the bottom card to the top and are measured from the waste's own position.
    // Resting places are compared, so a card still in motion does not matter.
    void expectWasteXs(const std::vector<float>& offsets) {
        const auto& waste = game->wastePile->cards;
        // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
        // runs on.
        ASSERT_EQ(waste.size(), offsets.size());
        const engine::Vec3 w = game->wastePile->position();
        for (std::size_t i = 0; i < waste.size(); ++i) {
            EXPECT_NEAR(waste[i]->destinationPosition.x, w.x + offsets[i], 1e-5f) << codeOf(*waste[i]);
            EXPECT_NEAR(waste[i]->destinationPosition.y, w.y, 1e-5f);
            // Each card rests 0.01 lower in z than the one beneath it, the bottom card 0.01 below
            // the pile: the third lies at w.z - 0.03.
            const float below = i == 0 ? w.z : waste[i - 1]->destinationPosition.z;
            EXPECT_NEAR(waste[i]->destinationPosition.z, below - 0.01f, 1e-5f);
            EXPECT_TRUE(waste[i]->isVisible());
        }
    }
};

// The fan has places at -2s, -s and 0 and fills from the left. Each draw squares the earlier cards
// at -2s and fans only its own, so the seventh card, drawn alone, also rests at -2s and one card
// counts as visible.
TEST_F(WasteTest, DrawThreeFansTheLastDrawnCards) {
    // SetUp has already dealt a draw-one game; this starts another in its place.
    startWith(false, 3);
    layout({{"PileDeck", "-2h -3h -4h -5h -6h -7h -8h"}}, true);
    game->drawCard(3);
    EXPECT_EQ(codesOf(*game->wastePile), "8h 7h 6h");
    expectWasteXs({-2 * s(), -s(), 0});
    EXPECT_EQ(game->nbVisibleCardOnWaste, 3);
    game->drawCard(3);
    expectWasteXs({-2 * s(), -2 * s(), -2 * s(), -2 * s(), -s(), 0});
    game->drawCard(3);
    EXPECT_EQ(game->wastePile->count(), 7);
    expectWasteXs({-2 * s(), -2 * s(), -2 * s(), -2 * s(), -2 * s(), -2 * s(), -2 * s()});
    EXPECT_EQ(game->nbVisibleCardOnWaste, 1);
}

TEST_F(WasteTest, DrawThreeWithTwoLeftFansTwo) {
    startWith(false, 3);
    layout({{"PileDeck", "-2h -3h"}, {"PileWaste", "9s"}}, true);
    game->drawCard(3);
    expectWasteXs({-2 * s(), -2 * s(), -s()});
    EXPECT_EQ(game->nbVisibleCardOnWaste, 2);
    EXPECT_EQ(game->moveList.size(), 1u);
    // The record holds the cards really drawn, two, not the three asked for, so that undo returns
    // the right number. A record of another type would make the cast throw and fail the test.
    EXPECT_EQ(dynamic_cast<MoveDeck&>(*game->moveList[0]).nbCards, 2);
}

// The taps send Jd to Qs, Qc to Kd, Kh to the empty PileTable3 and 10s to the Jd just moved. The
// count falls from 3 to 2 to 1, then stays at 1 as the 10s below the fan becomes the card showing,
// and reaches 0 when the waste is empty.
TEST_F(WasteTest, PlayingTheFannedCardsCountsDownAndTheNewTopKeepsItsPlace) {
    startWith(false, 3);
    layout({{"PileWaste", "10s"}, {"PileDeck", "-Jd -Qc -Kh"}, {"PileTable1", "Qs"}, {"PileTable2", "Kd"}}, true);
    game->drawCard(3);
    ASSERT_EQ(codesOf(*game->wastePile), "10s Kh Qc Jd");
    expectWasteXs({-2 * s(), -2 * s(), -s(), 0});
    std::vector<int> visible;
    std::vector<float> topX;
    const float w = game->wastePile->position().x;
    while (Card* top = game->wastePile->lastCard()) {
        // The loop ends only because each tap takes a card off the waste; a refused tap stops the
        // test here instead of repeating forever.
        ASSERT_TRUE(tap(*top)) << codeOf(*top);
        visible.push_back(game->nbVisibleCardOnWaste);
        if (Card* next = game->wastePile->lastCard()) topX.push_back(next->destinationPosition.x - w);
    }
    EXPECT_EQ(visible, (std::vector<int>{2, 1, 1, 0}));
    // Four taps give three places, as no card is left after the last one.
    ASSERT_EQ(topX.size(), 3u);
    EXPECT_NEAR(topX[0], -s(), 1e-5f);
    EXPECT_NEAR(topX[1], -2 * s(), 1e-5f);
    EXPECT_NEAR(topX[2], -2 * s(), 1e-5f) << "the grouped card below the fan becomes the one showing";
}

// Drawing one at a time, every card rests at the pile's own place, not at -2s where draw three
// squares its older cards.
TEST_F(WasteTest, DrawOneSquaresTheWaste) {
    layout({{"PileDeck", "-2h -3h -4h"}}, true);
    for (int i = 0; i < 3; ++i) game->drawCard(1);
    expectWasteXs({0, 0, 0});
    EXPECT_EQ(game->nbVisibleCardOnWaste, 1);
}

TEST_F(WasteTest, TurnOverPutsTheFirstDrawnCardOnTopOfTheStock) {
    // Nothing is named, so the whole pack lies in the stock and the tableau is empty.
    layout({}, false);
    for (int i = 0; i < 17; ++i) game->drawCard(1);
    ASSERT_EQ(game->wastePile->count(), 17);
    Card* bottom = game->wastePile->firstCard();
    while (game->deckPile->count() > 0) game->drawCard(1);
    // Both values are read before the turn-over, which adds a record and sets the visible count to
    // zero.
    const std::size_t records = game->moveList.size();
    const int visible = game->nbVisibleCardOnWaste;
    game->turnDeck();
    EXPECT_EQ(game->wastePile->count(), 0);
    EXPECT_EQ(game->deckPile->lastCard(), bottom);
    for (const Card* c : game->deckPile->cards) EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(game->nbVisibleCardOnWaste, 0);
    ASSERT_EQ(game->moveList.size(), records + 1);
    auto& turn = dynamic_cast<MoveTurnDeck&>(*game->moveList.back());
    EXPECT_EQ(turn.nbCards, 1);
    // The record keeps the visible count from before the turn-over, which the emptied waste can no
    // longer tell.
    EXPECT_EQ(turn.nbVisibleCards, visible);
}

// Played on a real deal: 28 of the 52 cards go to the tableau, leaving 24 in the stock. The
// refused turn-over raises the warning but changes neither the piles, the records nor the move
// counter.
TEST_F(WasteTest, VegasDrawOneAllowsNoTurnOver) {
    startWith(true, 1);
    EXPECT_EQ(markerPath(*game->deckPile), "Textures/Piles/emptyPileDeckCross");
    while (game->deckPile->count() > 0) game->drawCard(1);
    const std::size_t records = game->moveList.size();
    const int moves = game->move;
    game->turnDeck();
    EXPECT_TRUE(game->vegasWarningActivated);
    EXPECT_EQ(game->deckPile->count(), 0);
    EXPECT_EQ(game->wastePile->count(), 24);
    EXPECT_EQ(game->moveList.size(), records);
    EXPECT_EQ(game->move, moves);
}

// The two turn-overs take `vegasWaste` from 2 to 1 to 0, and the cross appears only at 0. The
// third attempt is refused and leaves all 24 cards on the waste.
TEST_F(WasteTest, VegasDrawThreeAllowsTwoTurnOversAndUndoGivesOneBack) {
    startWith(true, 3);
    EXPECT_EQ(markerPath(*game->deckPile), "Textures/Piles/emptyPileDeck");
    auto pass = [&] {
        while (game->deckPile->count() > 0) game->drawCard(3);
        game->turnDeck();
    };
    pass();
    EXPECT_EQ(game->vegasWaste, 1);
    EXPECT_EQ(markerPath(*game->deckPile), "Textures/Piles/emptyPileDeck");
    pass();
    EXPECT_EQ(game->vegasWaste, 0);
    EXPECT_EQ(markerPath(*game->deckPile), "Textures/Piles/emptyPileDeckCross");
    EXPECT_FALSE(game->vegasWarningActivated);
    pass();
    EXPECT_TRUE(game->vegasWarningActivated) << "the third turn-over is refused";
    EXPECT_EQ(game->wastePile->count(), 24);
    while (dynamic_cast<MoveTurnDeck*>(game->moveList.back().get()) == nullptr) game->UndoMove();
    // The refused turn-over left no record, so the loop above undoes just the eight draws of the
    // third pass. This call undoes the second turn-over: its cards return to the waste, the stock
    // is empty again and `vegasWaste` goes from 0 back to 1.
    game->UndoMove();
    EXPECT_EQ(game->vegasWaste, 1);
    EXPECT_EQ(markerPath(*game->deckPile), "Textures/Piles/emptyPileDeck");
    EXPECT_EQ(game->deckPile->count(), 0);
    // Lowered by hand, so that the check below speaks for the next turn-over alone.
    game->vegasWarningActivated = false;
    game->turnDeck();
    EXPECT_FALSE(game->vegasWarningActivated);
    EXPECT_EQ(game->deckPile->count(), 24);
}

// `cardsToDrawNext` holds the choice and `cardsToDraw` the mode in force; resetGame takes the one
// over into the other, so the draw before it still moves a single card.
TEST_F(WasteTest, TheDrawModeChosenMidGameWaitsForTheNextDeal) {
    game->cardsToDrawNext = 3;
    game->drawCard(game->cardsToDraw);
    EXPECT_EQ(game->wastePile->count(), 1);
    game->resetGame(false);
    EXPECT_EQ(game->cardsToDraw, 3);
}

TEST_F(WasteTest, FanCountFollowsCardsLeavingAndEnteringTheWaste) {
    startWith(false, 3);
    struct Case {
        int before;
        bool fromWaste;
        bool toWaste;
        // Cards on the waste once the move is done, since the count is updated after the cards
        // have changed piles.
        int wasteCards;
        int after;
    };
    // Leaving lowers the count, but not below 1 while a card remains to show: 1 with five left
    // stays 1, and 1 with none left becomes 0. Entering raises it up to the three of the draw
    // mode, so 2 becomes 3 and 3 stays. A move that does not touch the waste changes nothing.
    const std::vector<Case> cases = {
        {3, true, false, 5, 2}, {1, true, false, 5, 1}, {1, true, false, 0, 0},
        {3, false, true, 6, 3}, {2, false, true, 6, 3}, {0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        layout({}, true);
        for (int i = 0; i < c.wasteCards; ++i) game->wastePile->addCard(game->cardList[i].get());
        // Has to follow layout(), which sets the count itself.
        game->nbVisibleCardOnWaste = c.before;
        Pile* other = game->tablePile[0];
        game->checkAndUpdateNbVisibleCardOnWaste(c.fromWaste ? game->wastePile : other,
                                                 c.toWaste ? game->wastePile : other);
        EXPECT_EQ(game->nbVisibleCardOnWaste, c.after) << c.before << " " << c.fromWaste << c.toWaste;
    }
}

// The draw brings Jh to the waste, then Qs moves onto Kd and uncovers 4c. That gives one record of
// each kind and leaves a single hint, Jh onto the queen now on PileTable1.
TEST_F(RulesTest, StateDumpListsTheRecordsAndHintsByName) {
    layout({{"PileTable1", "Kd"}, {"PileTable2", "-4c Qs"}, {"PileDeck", "-Jh"}});
    game->drawCard(1);
    tap(card("Qs"));
    // layout() emptied the hint list, and searching after the tap finds hints for the table as it
    // now stands.
    game->searchHintMoves();
    const nlohmann::json state = game->dumpState();
    const nlohmann::json& records = state.at("moveList");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("type"), "MoveDeck");
    EXPECT_EQ(records[0].at("nbCards"), 1);
    // The visible count is the one before the move: 0 for the draw from an empty waste, 1 for the
    // queen's move made after it.
    EXPECT_EQ(records[0].at("nbVisibleCards"), 0);
    EXPECT_EQ(records[1].at("type"), "MoveFromTo");
    EXPECT_EQ(records[1].at("fromName"), "PileTable2");
    EXPECT_EQ(records[1].at("toName"), "PileTable1");
    EXPECT_EQ(records[1].at("nbCards"), 1);
    EXPECT_EQ(records[1].at("nbVisibleCards"), 1);
    EXPECT_EQ(records[1].at("needUnflip"), true);
    EXPECT_EQ(records[1].at("score"), 5);
    EXPECT_EQ(records[1].at("possibleNoMoreMove"), false);
    const nlohmann::json& hints = state.at("hintMoveList");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].at("type"), "F");
    EXPECT_EQ(hints[0].at("cardList"), nlohmann::json::array({card("Jh").stringId}));
    EXPECT_EQ(hints[0].at("foundPile"), "PileTable1");
    EXPECT_EQ(state.at("nbVisibleCardOnWaste"), 1);
    EXPECT_EQ(state.at("emptySpaceBeforeReverseFoundationCheck"), 5);
}
