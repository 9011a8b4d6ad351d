// The hint search on small fixed positions: which moves are useful, their order, targets and landing points.
#include "game/HintMove.h"
#include "rules_fixture.h"

namespace {

using Type = HintMove::HintType;

// Lays out small positions, runs the hint search on them and compares the hints found, one by one
// and in order, with a written list. The table of cases goes through one helper, which also checks
// that the search leaves the table as it was and that the probe for a possible move agrees with
// the list. The hint list and two counters live in the game, so the probe must run after the
// search whose counters it is to read. Separate tests take up the auto-complete offer, those
// counters, the sort and the test for a hint already listed.
struct ExpectedHint {
    std::string card;
    Type type;
    std::string pile;
    // "" for the target pile's marker, else the card the copy lands one face-up step below.
    std::string below;
};

// A pile missing from `table` is empty unless withFillers fills it, and a leading "-" lays a card
// face down. An empty `hints` says that the position offers nothing.
struct HintCase {
    const char* what;
    std::map<std::string, std::string> table;
    std::vector<ExpectedHint> hints;
};

// Fills tableau piles `firstPile` to 7 with one face-down card each, of cards the case does not use: such piles
// are not empty, yet nothing moves onto or off them.
std::map<std::string, std::string> withFillers(std::map<std::string, std::string> table, int firstPile) {
    // The blanks around each pile's text let a search match a whole card code, even the first or
    // last of a pile: "-3c Ks Qh" becomes " -3c Ks Qh ".
    std::string named;
    for (const auto& [pile, cards] : table) named += " " + cards + " ";
    // A case must leave enough of these twelve cards unused, because the index into them is not
    // checked. With hearts up to 8h on the foundation and piles 3 to 7 to fill, 2h, 3h and 4h are
    // passed over and the fillers are 2d, 3d, 4d, 2c and 3c.
    static const char* const candidates[] = {"2d", "3d", "4d", "2h", "3h", "4h", "2c", "3c", "2s", "3s", "4s", "5s"};
    std::size_t next = 0;
    for (int i = firstPile; i <= 7; ++i) {
        while (named.find(" " + std::string(candidates[next]) + " ") != std::string::npos ||
               named.find(" -" + std::string(candidates[next]) + " ") != std::string::npos)
            ++next;
        // Stepping past the chosen card keeps one card from lying in two piles. An entry the case
        // gave for this pile would be replaced, so firstPile must come after the last tableau pile
        // that matters.
        table["PileTable" + std::to_string(i)] = "-" + std::string(candidates[next++]);
    }
    return table;
}

}  // namespace

class HintTest : public RulesTest {
protected:
    // Expects the hints in exactly the order of the case. A wrong count ends this helper but not
    // the calling loop, so the later cases still run.
    void expectHints(const HintCase& c) {
        layout(c.table, true);
        // Taken after the layout and before the search, so a difference can come from the search
        // alone.
        const TableSnapshot before = TableSnapshot::of(*game);
        game->searchHintMoves();
        EXPECT_EQ(TableSnapshot::of(*game), before) << c.what << ": the look-ahead put every card back";
        const auto& found = game->hintMoveList;
        ASSERT_EQ(found.size(), c.hints.size()) << c.what << describe(found);
        for (std::size_t i = 0; i < found.size(); ++i) {
            const ExpectedHint& e = c.hints[i];
            const HintMove& h = found[i];
            EXPECT_EQ(codeOf(*h.getCard()), e.card) << c.what << " #" << i;
            EXPECT_EQ(h.type, e.type) << c.what << " #" << i;
            EXPECT_EQ(h.foundPile, game->getPile(e.pile)) << c.what << " #" << i;
            // A copy that lands on a card stops one face-up step lower in y than that card, as Jh
            // does on Qs. On an empty pile or a foundation the expected point is the pile's own
            // position.
            const engine::Vec3 at = e.below.empty() ? game->getPile(e.pile)->position()
                                                    : card(e.below).gameobject->position() -
                                                          engine::Vec3{0.0f, game->cardVisibleYSpace, 0.0f};
            expectNear(h.offset, at);
            // The hint carries its card and those lying on it: for "-3c Ks Qh" the list is Ks and
            // Qh, without 3c.
            EXPECT_EQ(h.cardList, h.getCard()->getPile()->getToEnd(h.getCard())) << c.what << ": the run moves along";
        }
        // Asked straight after the search, since the probe's answer depends on the counters that
        // search left in the game.
        EXPECT_EQ(game->isMovePossible(), !c.hints.empty()) << c.what;
    }
    // Text for the message of a wrong count: card, kind as a number and target pile, for each hint
    // that was found.
    static std::string describe(const std::vector<HintMove>& hints) {
        std::string out;
        for (const HintMove& h : hints)
            out += " " + codeOf(*h.getCard()) + ":" + std::to_string(static_cast<int>(h.type)) + ">" +
                   h.foundPile->getPileName();
        return out;
    }
};

TEST_F(HintTest, UsefulMovesOfFixedPositions) {
    // In these cases A and E take a tableau card and a waste card to a foundation, F takes a waste
    // card to the tableau and G brings a foundation card back. B turns up a face-down card, C
    // moves a whole face-up run and D frees the card below for its foundation. So 8s leaves 9h for
    // 9d only once hearts reach 8h. The look-ahead can take several steps: 7h onto 8c, 6s onto 7h,
    // then 5d onto 6s, which uncovers Kd.
    const std::vector<HintCase> cases = {
        {"a king at the bottom stays, a king over a face-down card moves with its run",
         withFillers({{"PileTable1", "Kh"}, {"PileTable2", "-3c Ks Qh"}}, 4),
         {{"Ks", Type::C, "PileTable3", ""}}},
        {"aces go to their own foundation",
         {{"PileTable1", "Ac"}, {"PileWaste", "Ad"}},
         {{"Ac", Type::A, "PileClub", ""}, {"Ad", Type::E, "PileDiamond", ""}}},
        {"the waste card goes on each tableau card it fits, in pile order",
         withFillers({{"PileTable1", "Qs"}, {"PileTable2", "Qc"}, {"PileWaste", "Jh"}}, 3),
         {{"Jh", Type::F, "PileTable1", "Qs"}, {"Jh", Type::F, "PileTable2", "Qc"}}},
        {"a waste king goes to an empty pile",
         withFillers({{"PileWaste", "Kc"}}, 2),
         {{"Kc", Type::F, "PileTable1", ""}}},
        {"a run that leaves a face-up card with nowhere to go is no hint",
         withFillers({{"PileTable1", "10c 9h 8s"}, {"PileTable2", "9d"}}, 3),
         {}},
        {"a run that lets the card below it go to its foundation",
         withFillers({{"PileTable1", "10c 9h 8s"}, {"PileTable2", "9d"}, {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h 8h"}}, 3),
         {{"8s", Type::D, "PileTable2", "9d"}}},
        {"a whole pile onto another card",
         withFillers({{"PileTable1", "Kd"}, {"PileTable2", "Qs Jh"}}, 3),
         {{"Qs", Type::C, "PileTable1", "Kd"}}},
        {"sorted by kind, equal kinds in the order found",
         {{"PileTable1", "-2s 10h 9c"},
          {"PileTable2", "-3s 10d"},
          {"PileTable3", "Ac"},
          {"PileTable4", "-4s 8d"},
          {"PileTable5", "-6s Jd"},
          {"PileTable6", "Qs"},
          {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h 8h 9h"}},
         {{"Ac", Type::A, "PileClub", ""},
          {"8d", Type::B, "PileTable1", "9c"},
          {"Jd", Type::B, "PileTable6", "Qs"},
          {"9c", Type::D, "PileTable2", "10d"}}},
        {"a foundation card comes back when a card can then leave a face-down one",
         withFillers({{"PileTable1", "6s"}, {"PileTable2", "-9h 4c"}, {"PileDiamond", "Ad 2d 3d 4d 5d"}}, 3),
         {{"5d", Type::G, "PileTable1", "6s"}}},
        {"the look-ahead brings back a card of another foundation onto the first",
         withFillers({{"PileTable1", "8c"},
                      {"PileTable2", "-Kd 5d"},
                      {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h"},
                      {"PileSpade", "As 2s 3s 4s 5s 6s"}},
                     3),
         {{"7h", Type::G, "PileTable1", "8c"}}},
        {"emptying a pile is useful to the look-ahead while no pile is empty",
         withFillers({{"PileTable1", "6s"}, {"PileTable2", "4c"}, {"PileDiamond", "Ad 2d 3d 4d 5d"}}, 3),
         {{"5d", Type::G, "PileTable1", "6s"}}},
        {"... and not once a pile is empty",
         {{"PileTable1", "6s"}, {"PileTable2", "4c"}, {"PileTable3", "-Qh"}, {"PileDiamond", "Ad 2d 3d 4d 5d"}},
         {}},
        {"... nor when four kings lie at the bottom of piles",
         {{"PileTable1", "6s"},
          {"PileTable2", "4c"},
          {"PileTable3", "-Kh 2h"},
          {"PileTable4", "-Kd 9d"},
          {"PileTable5", "-Ks 2c"},
          {"PileTable6", "-Kc 9h"},
          {"PileTable7", "-3h"},
          {"PileDiamond", "Ad 2d 3d 4d 5d"}},
         {}},
        {"a foundation ace never comes back", withFillers({{"PileTable1", "2s"}, {"PileDiamond", "Ad"}}, 2), {}},
    };
    for (const HintCase& c : cases) {
        expectHints(c);
        // The cases share one game, so the list is emptied to keep one case's hints out of the
        // next.
        game->hintMoveList.clear();
    }
}

// The position is the one where 5d comes back onto 6s so that 4c can leave 9h. There the search
// gives a hint of kind G, so an empty list here is the effect of the offer.
TEST_F(HintTest, NoReverseHintWhileAutoCompleteIsOfferedButTheProbeStillLooks) {
    // The button bar is the interface's; a stand-in button is enough for the search.
    game->autocompleteButton = game->table->createChild("AutoCompleteButton");
    game->autocompleteButton->setActive(false);
    layout(withFillers({{"PileTable1", "6s"}, {"PileTable2", "-9h 4c"}, {"PileDiamond", "Ad 2d 3d 4d 5d"}}, 3), true);
    // Made after the layout and before the search, so that the search runs while the offer stands.
    game->offerAutoComplete();
    game->searchHintMoves();
    EXPECT_TRUE(game->hintMoveList.empty());
    EXPECT_TRUE(game->isMovePossible());
}

// The same position gets two answers from the probe. With both counters at 0, bringing 5d back to
// empty the pile of 4c counts as a useful move; after a search has counted the empty piles it no
// longer does.
TEST_F(HintTest, ProbeReadsTheCountersTheLastSearchLeft) {
    layout({{"PileTable1", "6s"}, {"PileTable2", "4c"}, {"PileDiamond", "Ad 2d 3d 4d 5d"}}, true);
    EXPECT_TRUE(game->isMovePossible()) << "no search yet: both counters 0";
    game->searchHintMoves();
    // Piles 3 to 7 are empty, which makes five.
    EXPECT_EQ(game->emptySpaceBeforeReverseFoundationCheck, 5);
    // No king lies on this table.
    EXPECT_EQ(game->kingSpaceBeforeReverseFoundationCheck, 0);
    EXPECT_FALSE(game->isMovePossible());
}

TEST_F(HintTest, SortIsStableAndChecksItsArguments) {
    // One card serves all five hints, so only the kind and the target pile tell them apart. The
    // targets of equal kinds differ, which makes a swap between them visible.
    Card* c = &card("5h");
    std::vector<HintMove> hints = {{c, Type::D, nullptr},
                                   {c, Type::A, game->suitPile[0]},
                                   {c, Type::B, nullptr},
                                   {c, Type::A, game->suitPile[1]},
                                   {c, Type::B, game->tablePile[0]}};
    // Compare is called here both with references and with pointers. The lambda settles on the
    // form that takes references.
    const std::function<int(const HintMove&, const HintMove&)> byKind = [](const HintMove& x, const HintMove& y) {
        return HintMove::Compare(x, y);
    };
    HintMove::InsertionSort(&hints, byKind);
    std::vector<std::pair<Type, Pile*>> order;
    for (const HintMove& h : hints) order.emplace_back(h.type, h.foundPile);
    // The input kinds D, A, B, A, B come out as A, A, B, B, D, with suitPile[0] still before
    // suitPile[1] and the null target before tablePile[0].
    EXPECT_EQ(order, (std::vector<std::pair<Type, Pile*>>{{Type::A, game->suitPile[0]},
                                                          {Type::A, game->suitPile[1]},
                                                          {Type::B, nullptr},
                                                          {Type::B, game->tablePile[0]},
                                                          {Type::D, nullptr}}));
    EXPECT_THROW(HintMove::InsertionSort<HintMove>(nullptr, byKind), std::invalid_argument);
    // Caught by hand because the text is checked too: it has to name the argument that is missing.
    try {
        HintMove::InsertionSort<HintMove>(&hints, nullptr);
        FAIL() << "a missing comparison is an argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "comparison");
    }
    // With pointers, a null gives 1 on whichever side it stands.
    EXPECT_EQ(HintMove::Compare(nullptr, &hints[0]), 1);
    EXPECT_EQ(HintMove::Compare(&hints[0], nullptr), 1);
    // The list is sorted by now, so this compares kind A with kind D.
    EXPECT_LT(HintMove::Compare(hints[0], hints[4]), 0);
}

TEST_F(HintTest, SameHintMeansSameKindTargetAndCard) {
    layout({{"PileWaste", "Jh"}, {"PileTable1", "Qs"}, {"PileTable2", "Qc"}}, true);
    game->searchHintMoves();
    ASSERT_FALSE(game->hintMoveList.empty());
    // tablePile counts from 0, so index 1 is PileTable2, where Qc takes the jack. The three checks
    // after it each change one part: an empty pile as target, another kind, another card.
    EXPECT_TRUE(game->isMoveAlreadyExist(HintMove(&card("Jh"), Type::F, game->tablePile[1])));
    EXPECT_FALSE(game->isMoveAlreadyExist(HintMove(&card("Jh"), Type::F, game->tablePile[2])));
    EXPECT_FALSE(game->isMoveAlreadyExist(HintMove(&card("Jh"), Type::E, game->tablePile[1])));
    EXPECT_FALSE(game->isMoveAlreadyExist(HintMove(&card("Qs"), Type::F, game->tablePile[1])));
}
