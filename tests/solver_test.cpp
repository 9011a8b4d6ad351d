// The solver: its verdicts agree with the game's own rules. Won lines replay on a real table to a won game, lost
// verdicts match a plain exhaustive search, and positions along a winning line are never called lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "game/SolverBridge.h"
#include "input/SolverStepPlay.h"
#include "rules_fixture.h"
#include "solver/Blockage.h"
#include "solver/MoveGenerator.h"
#include "solver/PositionKey.h"
#include "solver/Solver.h"
#include "solver/TableStep.h"

namespace {

bool allOnFoundations(const GameScript& game) {
    return std::all_of(game.suitPile.begin(), game.suitPile.end(), [](const pileSuit* p) { return p->count() == 13; });
}

// A search over every legal action, one touch on the stock at a time, with no pruning beyond exact repeats.
class PlainSearch {
public:
    explicit PlainSearch(std::uint64_t budget) : budget_(budget) {}

    // True: a winning line exists; false: none; nullopt: the budget ran out.
    std::optional<bool> winnable(const solver::Table& t, int depth = 0) {
        if (std::all_of(t.foundations.begin(), t.foundations.end(), [](int h) { return h == 13; })) return true;
        if (budget_ == 0 || depth > 3000) return std::nullopt;
        --budget_;
        if (!seen_.insert(keyOf(t)).second) return false;
        bool unfinished = false;
        for (const solver::Table& next : successors(t)) {
            const std::optional<bool> r = winnable(next, depth + 1);
            if (!r) unfinished = true;
            else if (*r) return true;
        }
        if (unfinished) return std::nullopt;
        return false;
    }

private:
    static std::string keyOf(const solver::Table& t) {
        std::string k;
        for (const auto& column : t.columns) {
            for (const solver::TableCard& c : column) k += static_cast<char>(c.card * 2 + (c.faceUp ? 1 : 0));
            k += '|';
        }
        k.append(t.stock.begin(), t.stock.end());
        k += '|';
        k.append(t.waste.begin(), t.waste.end());
        k += '|';
        for (int h : t.foundations) k += static_cast<char>(h);
        k += static_cast<char>(t.redeals + 1);
        return k;
    }

    static bool fitsFoundation(const solver::Table& t, solver::CardId c) {
        return t.foundations[solver::suitOf(c)] == solver::rankOf(c) - 1;
    }
    static bool fitsColumn(const std::vector<solver::TableCard>& column, solver::CardId c) {
        if (column.empty()) return solver::rankOf(c) == 13;
        return column.back().faceUp && solver::fitsOn(c, column.back().card);
    }
    static void turnUp(std::vector<solver::TableCard>& column) {
        if (!column.empty()) column.back().faceUp = true;
    }

    static std::vector<solver::Table> successors(const solver::Table& t) {
        std::vector<solver::Table> out;
        if (!t.stock.empty()) {
            solver::Table n = t;
            for (int i = 0; i < t.draw && !n.stock.empty(); ++i) {
                n.waste.push_back(n.stock.back());
                n.stock.pop_back();
            }
            out.push_back(n);
        } else if (!t.waste.empty() && t.redeals != 0) {
            solver::Table n = t;
            n.stock.assign(t.waste.rbegin(), t.waste.rend());
            n.waste.clear();
            if (n.redeals > 0) --n.redeals;
            out.push_back(n);
        }
        if (!t.waste.empty()) {
            const solver::CardId c = t.waste.back();
            if (fitsFoundation(t, c)) {
                solver::Table n = t;
                n.waste.pop_back();
                ++n.foundations[solver::suitOf(c)];
                out.push_back(n);
            }
            for (int d = 0; d < solver::columnCount; ++d)
                if (fitsColumn(t.columns[d], c)) {
                    solver::Table n = t;
                    n.waste.pop_back();
                    n.columns[d].push_back({c, true});
                    out.push_back(n);
                }
        }
        for (int a = 0; a < solver::columnCount; ++a) {
            const auto& column = t.columns[a];
            for (std::size_t i = 0; i < column.size(); ++i) {
                if (!column[i].faceUp) continue;
                if (i + 1 == column.size() && fitsFoundation(t, column[i].card)) {
                    solver::Table n = t;
                    n.columns[a].pop_back();
                    turnUp(n.columns[a]);
                    ++n.foundations[solver::suitOf(column[i].card)];
                    out.push_back(n);
                }
                for (int d = 0; d < solver::columnCount; ++d) {
                    if (d == a || !fitsColumn(t.columns[d], column[i].card)) continue;
                    solver::Table n = t;
                    n.columns[d].insert(n.columns[d].end(), column.begin() + static_cast<long>(i), column.end());
                    n.columns[a].resize(i);
                    turnUp(n.columns[a]);
                    out.push_back(n);
                }
            }
        }
        if (t.foundationMovesBack)
            for (int s = 0; s < solver::suitCount; ++s) {
                if (t.foundations[s] == 0) continue;
                const solver::CardId c = solver::cardOf(s, t.foundations[s]);
                for (int d = 0; d < solver::columnCount; ++d)
                    if (fitsColumn(t.columns[d], c)) {
                        solver::Table n = t;
                        --n.foundations[s];
                        n.columns[d].push_back({c, true});
                        out.push_back(n);
                    }
            }
        return out;
    }

    std::uint64_t budget_;
    std::set<std::string> seen_;
};

// A card by its name: rank then suit, "TH" for the ten of hearts.
solver::CardId card(std::string_view name) {
    const std::string_view ranks = "A23456789TJQK", suits = "DHSC";
    return solver::cardOf(static_cast<int>(suits.find(name[1])), static_cast<int>(ranks.find(name[0])) + 1);
}

struct Rules {
    int draw, redeals;
    bool movesBack;
};

// A late-game table: the foundations built up to random heights from `lowest` to `lowest + 4`, the rest dealt at
// random onto the columns (face down under one face-up top card) and the stock. With `runs`, each column's top
// card then takes more face-up cards from the stock while one fits on it, so runs lie on cards they fit on.
solver::Table smallTable(std::mt19937& random, const Rules& rules, int lowest, bool runs, int columns = 7) {
    solver::Table t;
    t.draw = rules.draw;
    t.redeals = rules.redeals;
    t.foundationMovesBack = rules.movesBack;
    std::vector<solver::CardId> rest;
    for (int s = 0; s < solver::suitCount; ++s) {
        t.foundations[s] = std::uniform_int_distribution<int>(lowest, lowest + 4)(random);
        for (int r = t.foundations[s] + 1; r <= 13; ++r) rest.push_back(solver::cardOf(s, r));
    }
    std::shuffle(rest.begin(), rest.end(), random);
    for (solver::CardId c : rest) {
        const int pile = std::uniform_int_distribution<int>(0, columns + 1)(random);
        if (pile >= columns) t.stock.push_back(c);
        else t.columns[pile].push_back({c, false});
    }
    for (auto& column : t.columns) {
        if (column.empty()) continue;
        column.back().faceUp = true;
        for (bool grown = runs; grown;) {
            grown = false;
            for (std::size_t i = 0; i < t.stock.size(); ++i)
                if (solver::fitsOn(t.stock[i], column.back().card)) {
                    column.push_back({t.stock[i], true});
                    t.stock.erase(t.stock.begin() + static_cast<long>(i));
                    grown = true;
                    break;
                }
        }
    }
    return t;
}

}  // namespace

TEST(SolverLimits, CancelFlagAndNodeLimitStopTheSearchWithUnknown) {
    const solver::Table table = SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(12), 3, false);
    solver::Solver s;
    std::atomic<bool> cancel{true};
    solver::Limits cancelled;
    cancelled.cancel = &cancel;
    const solver::Result r = s.solve(table, cancelled);
    EXPECT_NE(r.verdict, solver::Verdict::lost);
    EXPECT_LE(r.nodes, solver::Solver::checkInterval);
    solver::Limits few;
    few.nodes = 1;
    const solver::Result n = s.solve(table, few);
    EXPECT_NE(n.verdict, solver::Verdict::lost);
    if (n.verdict == solver::Verdict::unknown) {
        EXPECT_TRUE(n.line.empty());
    }
}

TEST(SolverTable, ProblemsOfBadTablesAreNamed) {
    solver::Table t = SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(3), 1, false);
    EXPECT_EQ(t.problem(), "");
    solver::Table twice = t;
    twice.stock[0] = twice.stock[1];
    EXPECT_NE(twice.problem(), "");
    solver::Table hiddenTop = t;
    hiddenTop.columns[2].back().faceUp = false;
    EXPECT_NE(hiddenTop.problem(), "");
    solver::Table badDraw = t;
    badDraw.draw = 2;
    EXPECT_NE(badDraw.problem(), "");
    EXPECT_THROW(SolverBridge::tableForDeal("0102", 1, false), std::invalid_argument);
}

// Every rule set, tables with and without face-up runs, and searches in one round or in many short ones: the
// verdict is the plain search's.
TEST(SolverCrossCheck, VerdictsOnSmallTablesMatchAPlainExhaustiveSearch) {
    std::mt19937 random(2024);
    int lost = 0, won = 0;
    const Rules rules[] = {{1, -1, true}, {3, -1, true}, {3, 2, false}, {1, 0, true},  {3, 0, true},
                           {1, 0, false}, {3, 0, false}, {3, 1, true},  {1, -1, false}};
    struct Shape {
        int lowest;
        bool runs;
        int columns;
    };
    const Shape shapes[] = {{7, false, 7}, {6, true, 7}, {6, false, 3}, {5, true, 4}};
    for (const Rules& rule : rules)
        for (const Shape& shape : shapes)
            for (int i = 0; i < 8; ++i) {
                const solver::Table t = smallTable(random, rule, shape.lowest, shape.runs, shape.columns);
                PlainSearch plain(60'000);
                const std::optional<bool> expected = plain.winnable(t);
                if (!expected) continue;
                for (std::uint64_t firstRound : {0u, 3u}) {
                    solver::Solver s;
                    solver::Limits limits;
                    limits.firstRound = firstRound;
                    const solver::Result r = s.solve(t, limits);
                    ASSERT_NE(r.verdict, solver::Verdict::unknown);
                    EXPECT_EQ(r.verdict == solver::Verdict::won, *expected)
                        << "draw " << rule.draw << " redeals " << rule.redeals << " back " << rule.movesBack
                        << " lowest " << shape.lowest << " runs " << shape.runs << " table " << i << " first round "
                        << firstRound;
                }
                (*expected ? won : lost)++;
            }
    EXPECT_GE(lost, 12) << won << " won";
    EXPECT_GT(won, 150);
}

// The eight of spades can reach a red nine only if the ten of hearts comes back first to free the nine under it,
// though nothing is ever put on the ten: one pass through the stock, drawing one.
TEST(SolverCrossCheck, AFoundationCardComesBackToFreeTheOneUnderIt) {
    auto column = [&](std::initializer_list<const char*> down, const char* up) {
        std::vector<solver::TableCard> cards;
        for (const char* c : down) cards.push_back({card(c), false});
        cards.push_back({card(up), true});
        return cards;
    };
    solver::Table t;
    t.columns[0] = column({"KH", "QS", "TS", "QC"}, "JD");
    t.columns[1] = column({"JS", "KS", "9S", "7S"}, "8S");
    t.columns[2] = column({}, "JH");
    for (const char* c : {"TC", "KD", "QD", "9C", "QH", "KC", "JC"}) t.stock.push_back(card(c));
    t.foundations = {10, 10, 6, 8};
    t.draw = 1;
    t.redeals = 0;
    ASSERT_EQ(t.problem(), "");
    EXPECT_EQ(PlainSearch(1'000'000).winnable(t), std::optional<bool>(true));
    solver::Solver s;
    EXPECT_EQ(s.solve(t).verdict, solver::Verdict::won);
}

bool blockedTable(const solver::Table& t) {
    solver::TalonOrder talon;
    const solver::Position p = solver::positionOf(t, talon);
    const solver::MoveGenerator generator(talon, t.draw, t.redeals, t.foundationMovesBack, p.faceUpRunsProper());
    return solver::blocked(p, talon, generator.reachableTalon(p), t.foundationMovesBack);
}

// Over every rule set the quick proof of loss never fires on a table the plain search wins, and it does fire on
// many of the lost ones.
TEST(SolverBlockage, ATableCalledBlockedIsNeverWinnable) {
    std::mt19937 random(99);
    int blocked = 0, lost = 0, won = 0;
    const Rules rules[] = {{1, -1, true}, {3, -1, true}, {3, 2, false}, {1, 0, false}, {3, 0, true}};
    for (const Rules& rule : rules)
        for (const auto& [lowest, runs, columns] : {std::tuple{7, false, 7}, {6, true, 7}, {5, false, 4}})
            for (int i = 0; i < 24; ++i) {
                const solver::Table t = smallTable(random, rule, lowest, runs, columns);
                const std::optional<bool> winnable = PlainSearch(60'000).winnable(t);
                if (!winnable) continue;
                const bool b = blockedTable(t);
                EXPECT_FALSE(*winnable && b) << "draw " << rule.draw << " redeals " << rule.redeals << " back "
                                             << rule.movesBack << " lowest " << lowest << " table " << i;
                blocked += b;
                (*winnable ? won : lost)++;
            }
    EXPECT_GT(won, 100);
    EXPECT_GE(blocked, lost / 4) << lost << " lost";
}

// No table along a winning line of the game's deals is called blocked, in every draw and scoring mode, while some
// of the deals themselves are blocked from the start.
TEST(SolverBlockage, NoTableAlongAWinningLineIsBlocked) {
    int checked = 0, blockedDeals = 0;
    for (const auto& [draw, vegas] : {std::pair{1, false}, {3, false}, {1, true}, {3, true}})
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            solver::Table t = SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(seed), draw, vegas);
            if (blockedTable(t)) {
                ++blockedDeals;
                continue;
            }
            if (seed > 30) continue;
            const solver::Result r = solver::Solver().solve(t, {.nodes = 30'000});
            if (r.verdict != solver::Verdict::won) continue;
            for (const solver::Step& step : r.line) {
                ASSERT_TRUE(solver::playStep(t, step));
                EXPECT_FALSE(blockedTable(t)) << "seed " << seed << " draw " << draw << " vegas " << vegas;
                ++checked;
            }
        }
    EXPECT_GT(checked, 8'000);
    EXPECT_GE(blockedDeals, 15);
}

// Hand-made tables: the four of hearts lying on the three it must follow to its foundation and on both black fives
// it could be put on, so that nothing can ever move it; the same with one of the fives in the stock; kings that
// can move only into a column emptied after queens have gone onto other kings and the cards under them away; and
// the nine of clubs first of four talon cards, drawing three with no red queen to come back, so that only the jack
// and queen it lies under ever come to the top of the waste (drawing one it comes up at once), which taking away a
// king of diamonds after them does not change.
TEST(SolverBlockage, ACardLyingOnEverythingThatCouldFreeItIsBlocked) {
    // Columns of face-down cards under one face-up card each, the rest in the stock.
    auto table = [&](std::array<int, solver::suitCount> foundations, std::vector<std::vector<std::string_view>> down,
                     std::vector<std::string_view> up) {
        solver::Table t;
        t.draw = 3;
        t.foundations = foundations;
        std::set<solver::CardId> placed;
        for (std::size_t c = 0; c < up.size(); ++c) {
            for (std::string_view d : down[c]) t.columns[c].push_back({card(d), false});
            t.columns[c].push_back({card(up[c]), true});
        }
        for (const auto& column : t.columns)
            for (const solver::TableCard& c : column) placed.insert(c.card);
        for (int s = 0; s < solver::suitCount; ++s)
            for (int r = foundations[s] + 1; r <= 13; ++r)
                if (!placed.count(solver::cardOf(s, r))) t.stock.push_back(solver::cardOf(s, r));
        return t;
    };
    // The stock from its bottom card up: the last is drawn first.
    auto clubs = [&](int draw, std::vector<std::string_view> stock) {
        solver::Table t = table({stock.size() > 4 ? 12 : 13, 13, 13, 8}, {{}}, {"KC"});
        t.stock.clear();
        for (std::string_view c : stock) t.stock.push_back(card(c));
        t.draw = draw;
        t.foundationMovesBack = false;
        return t;
    };
    struct Case {
        const char* name;
        solver::Table table;
        bool blocked;
    };
    const Case cases[] = {
        {"four of hearts on its three and both fives", table({13, 2, 4, 4}, {{"5S", "5C", "3H"}}, {"4H"}), true},
        {"one five in the stock", table({13, 2, 4, 4}, {{"5S", "3H"}}, {"4H"}), false},
        {"kings waiting for an emptied column",
         table({9, 9, 9, 9}, {{"TH"}, {"TD"}, {"JS"}, {"TC"}, {"QC"}, {"JD"}, {"TS"}},
               {"KD", "KH", "KS", "KC", "QD", "QH", "QS"}),
         false},
        {"nine of clubs out of reach", clubs(3, {"QC", "JC", "TC", "9C"}), true},
        {"nine of clubs drawing one", clubs(1, {"QC", "JC", "TC", "9C"}), false},
        {"king of diamonds taken from after the clubs", clubs(3, {"KD", "QC", "JC", "TC", "9C"}), true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.table.problem(), "") << c.name;
        EXPECT_EQ(blockedTable(c.table), c.blocked) << c.name;
        solver::Solver s;
        const solver::Result r = s.solve(c.table);
        EXPECT_EQ(r.verdict, c.blocked ? solver::Verdict::lost : solver::Verdict::won) << c.name;
        if (c.blocked) {
            EXPECT_EQ(r.nodes, 0u) << c.name;
        }
        if (c.table.stock.size() < 8) {
            EXPECT_EQ(PlainSearch(100'000).winnable(c.table), std::optional<bool>(!c.blocked)) << c.name;
        }
    }
}

// Face-up cards that lie out of order (as the developer deals leave them) are searched without the shortcuts that
// rely on proper runs.
TEST(SolverCrossCheck, FaceUpCardsOutOfOrderAreSearchedAsTheyLie) {
    std::mt19937 random(77);
    int checked = 0;
    for (int i = 0; i < 16; ++i) {
        solver::Table t = smallTable(random, {1, -1, true}, 7, false);
        for (auto& column : t.columns)
            for (solver::TableCard& c : column) c.faceUp = c.faceUp || random() % 2 == 0;
        for (auto& column : t.columns)
            for (std::size_t k = 1; k < column.size(); ++k)
                if (column[k - 1].faceUp) column[k].faceUp = true;
        PlainSearch plain(300'000);
        const std::optional<bool> expected = plain.winnable(t);
        if (!expected) continue;
        solver::Solver s;
        EXPECT_EQ(s.solve(t).verdict == solver::Verdict::won, *expected) << "table " << i;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Along random lines of play from the game's deals, each move followed by its safe foundation moves as in the
// search: the key kept column by column is the key worked out afresh, and when no card went to or came from a
// foundation, a safe foundation move appears only on a column the move changed or on a new waste card.
TEST(SolverKeys, ColumnKeysAndSafeMovesFollowEachMoveAsIfWorkedOutAfresh) {
    std::mt19937 random(11);
    int checked = 0;
    for (const auto& [draw, vegas] : {std::pair{1, false}, {3, false}, {3, true}})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const solver::Table table = SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(seed), draw, vegas);
            solver::TalonOrder talon;
            solver::Position p = solver::positionOf(table, talon);
            const solver::MoveGenerator generator(talon, draw, table.redeals, table.foundationMovesBack, true);
            solver::Move m;
            while (generator.safeFoundationMove(p, m)) generator.apply(m, p);
            solver::ColumnKeys keys;
            keys.compute(p);
            std::vector<solver::Move> moves;
            for (int step = 0; step < 150; ++step) {
                moves.clear();
                generator.generate(p, moves);
                if (moves.empty()) break;
                const solver::Position before = p;
                generator.apply(moves[random() % moves.size()], p);
                unsigned changed = 0;
                for (int c = 0; c < solver::columnCount; ++c)
                    if (p.length[c] != before.length[c]) changed |= 1u << c;
                const bool wasteChanged = p.talon != before.talon || p.waste != before.waste;
                if (p.foundation == before.foundation) {
                    EXPECT_EQ(generator.safeFoundationMove(p, m),
                              generator.safeFoundationMove(p, m, changed, wasteChanged))
                        << "seed " << seed << " draw " << draw << " step " << step;
                }
                while (generator.safeFoundationMove(p, m)) generator.apply(m, p);
                keys.update(before, p);
                solver::ColumnKeys fresh;
                fresh.compute(p);
                ASSERT_EQ(keys.values, fresh.values) << "seed " << seed << " draw " << draw << " step " << step;
                ++checked;
            }
        }
    EXPECT_GT(checked, 2000);
}

// The visited table forgets exactly the keys it is told to, whatever their neighbours in the probe runs.
TEST(SolverVisitedTable, ErasedKeysAreForgottenAndTheOthersKept) {
    std::mt19937_64 random(9);
    solver::VisitedTable table;
    std::set<std::uint64_t> expected;
    std::vector<std::uint64_t> keys;
    for (int i = 0; i < 20000; ++i) {
        // Few distinct low bits, so probe runs grow long and wrap around.
        const std::uint64_t key = (random() << 12) | (random() % 64);
        keys.push_back(key);
        EXPECT_EQ(table.insert(key) == solver::VisitedTable::Insert::added, expected.insert(key).second);
        if (i % 3 == 0) {
            const std::uint64_t gone = keys[random() % keys.size()];
            if (expected.erase(gone)) table.erase(gone);
        }
    }
    EXPECT_EQ(table.size(), expected.size());
    for (std::uint64_t key : keys)
        EXPECT_EQ(table.insert(key) == solver::VisitedTable::Insert::known, expected.count(key) == 1);
}

// Grown past the sizes kept in huge pages, the table still holds every key; at its memory cap it says so instead
// of growing, and after clear() it starts empty.
TEST(SolverVisitedTable, GrowsUpToItsCapAndStartsEmptyAfterClear) {
    std::mt19937_64 random(11);
    solver::VisitedTable table(std::size_t{1} << 20);
    std::vector<std::uint64_t> keys;
    solver::VisitedTable::Insert last = solver::VisitedTable::Insert::added;
    while (last == solver::VisitedTable::Insert::added) {
        keys.push_back(random());
        last = table.insert(keys.back());
    }
    ASSERT_EQ(last, solver::VisitedTable::Insert::full);
    EXPECT_EQ(table.bytes(), std::size_t{1} << 20);
    EXPECT_EQ(table.size(), keys.size() - 1);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) ASSERT_TRUE(table.contains(keys[i]));
    EXPECT_FALSE(table.contains(keys.back()));

    table.setMaxBytes(std::size_t{64} << 20);
    for (int i = 0; i < 400000; ++i) keys.push_back(random());
    for (std::uint64_t key : keys) table.insert(key);
    EXPECT_GE(table.bytes(), std::size_t{8} << 20);
    for (std::uint64_t key : keys) ASSERT_TRUE(table.contains(key));
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.insert(keys.front()), solver::VisitedTable::Insert::added);
}

class SolverReplayTest : public RulesTest {
protected:
    void deal(std::uint64_t seed, int draw, bool vegas) {
        game->cardsToDrawNext = draw;
        game->vegasScoringNext = vegas;
        code = SolverBridge::dealCodeForSeed(seed);
        game->dealGameCode(code);
        settle();
    }
    // Plays `line` from step `from` on; stops at the first step the game refuses and returns its index.
    std::size_t replay(const std::vector<solver::Step>& line, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        for (std::size_t i = from; i < std::min(to, line.size()); ++i)
            if (!playSolverStep(*game, line[i])) return i;
        return std::min(to, line.size());
    }
    std::string code;
};

TEST_F(SolverReplayTest, TheDealtTableIsTheSolversTableOfTheGameCode) {
    for (const auto& [draw, vegas] : {std::pair{1, false}, {3, false}, {1, true}, {3, true}}) {
        deal(40 + draw, draw, vegas);
        EXPECT_EQ(SolverBridge::tableOf(*game), SolverBridge::tableForDeal(code, draw, vegas));
    }
}

TEST_F(SolverReplayTest, SeedsGiveTheDealsTheGameStartsWith) {
    for (std::uint64_t seed : {1u, 7u, 99u}) {
        startGameWith(
            1280, 720, [](GameScript&) {}, seed);
        EXPECT_EQ(game->gameCode, SolverBridge::dealCodeForSeed(seed));
    }
}

TEST_F(SolverReplayTest, WonLinesReplayThroughTheGameToAWonTable) {
    int wins = 0;
    for (const auto& [draw, vegas] : {std::pair{1, false}, {3, false}, {1, true}, {3, true}})
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            deal(seed, draw, vegas);
            solver::Solver s;
            solver::Limits limits;
            limits.nodes = 50'000;
            const solver::Result r = s.solve(SolverBridge::tableOf(*game), limits);
            if (r.verdict != solver::Verdict::won) continue;
            ++wins;
            EXPECT_EQ(replay(r.line), r.line.size()) << "seed " << seed << " draw " << draw << " vegas " << vegas;
            EXPECT_TRUE(allOnFoundations(*game)) << "seed " << seed << " draw " << draw << " vegas " << vegas;
        }
    EXPECT_GT(wins, 8);
}

// From any position along a winning line (waste fans, turn-overs and foundation cards included) the search
// finds a win again, and never calls such a position lost.
TEST_F(SolverReplayTest, PositionsAlongAWinningLineAreNeverLost) {
    std::mt19937 random(5);
    int checked = 0;
    for (const auto& [draw, vegas] : {std::pair{1, false}, {3, false}, {3, true}})
        for (std::uint64_t seed = 20; seed <= 30; ++seed) {
            deal(seed, draw, vegas);
            solver::Solver s;
            solver::Limits limits;
            limits.nodes = 50'000;
            const solver::Result root = s.solve(SolverBridge::tableOf(*game), limits);
            if (root.verdict != solver::Verdict::won) continue;
            std::size_t at = 0;
            while (at < root.line.size()) {
                const std::size_t next = std::min(root.line.size(),
                                                  at + std::uniform_int_distribution<std::size_t>(1, 25)(random));
                ASSERT_EQ(replay(root.line, at, next), next);
                at = next;
                const solver::Result r = s.solve(SolverBridge::tableOf(*game), limits);
                EXPECT_NE(r.verdict, solver::Verdict::lost) << "seed " << seed << " draw " << draw << " step " << at;
                ++checked;
            }
        }
    EXPECT_GT(checked, 50);
}
