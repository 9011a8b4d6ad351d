// The solver's player's view: which cards count as unseen and the tables their arrangements make, the steps it
// plays on plain tables, its exact verdicts, its seeded estimates, its cancel flag, and solitaire-solve's options
// for it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "game/SolverBridge.h"
#include "solver/PlayerView.h"
#include "solver/TableStep.h"
#include "solver/Unseen.h"
#include "solver/WinProof.h"
#include "temp_folder.h"

namespace {

solver::CardId card(const char* name) {
    const std::string ranks = "A23456789TJQK", suits = "DHSC";
    return solver::cardOf(static_cast<int>(suits.find(name[1])), static_cast<int>(ranks.find(name[0])) + 1);
}

std::vector<solver::TableCard> column(std::initializer_list<const char*> down, std::initializer_list<const char*> up) {
    std::vector<solver::TableCard> cards;
    for (const char* c : down) cards.push_back({card(c), false});
    for (const char* c : up) cards.push_back({card(c), true});
    return cards;
}

// Only hearts are left, with no black card to hold one: the four of hearts lies on three of the five unseen cards
// (the ace, two, three, jack and queen), so at least one of the three cards it needs lies under it, whatever
// their order. One pass through the stock, drawing one.
solver::Table heartsTable() {
    solver::Table t;
    t.columns[0] = column({"AH", "2H", "3H"}, {"4H"});
    const char* tops[] = {"5H", "6H", "7H", "8H", "9H", "TH"};
    for (int c = 1; c < solver::columnCount; ++c) t.columns[c] = column({}, {tops[c - 1]});
    t.stock = {card("JH"), card("QH")};
    t.waste = {card("KH")};
    t.foundations = {13, 0, 13, 13};
    t.redeals = 0;
    t.foundationMovesBack = false;
    return t;
}

// The foundations up to the nines; the tens, the jacks and the queen of clubs unseen, one face down under each
// king and queen and two in the stock, drawing three.
solver::Table nearlyWonTable() {
    solver::Table t;
    const char* down[] = {"TD", "TH", "TS", "TC", "JD", "JH", "JS"};
    const char* up[] = {"KD", "KH", "KS", "KC", "QD", "QH", "QS"};
    for (int c = 0; c < solver::columnCount; ++c) t.columns[c] = column({down[c]}, {up[c]});
    t.stock = {card("JC"), card("QC")};
    t.foundations = {9, 9, 9, 9};
    t.draw = 3;
    return t;
}

solver::Table dealt(std::uint64_t seed, int draw, bool vegas) {
    return SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(seed), draw, vegas);
}

// The table reached by following the solver's winning line for `table` until at most `unseenLeft` cards are
// unseen.
solver::Table alongTheWinningLine(solver::Table table, std::uint64_t nodes, int unseenLeft) {
    const solver::Result line = solver::Solver().solve(table, {.nodes = nodes});
    EXPECT_EQ(line.verdict, solver::Verdict::won);
    for (const solver::Step& step : line.line) {
        if (solver::Unseen(table, true).count() <= unseenLeft) break;
        EXPECT_TRUE(solver::playStep(table, step));
    }
    return table;
}

solver::PlayerLimits fewSamples(int samples, std::uint64_t nodes = 20'000) {
    solver::PlayerLimits limits;
    limits.samples = samples;
    limits.search.nodes = nodes;
    return limits;
}

bool won(const solver::Table& t) {
    return std::all_of(t.foundations.begin(), t.foundations.end(), [](int h) { return h == 13; });
}

}  // namespace

TEST(SolverUnseen, FaceDownCardsAndAStockNotYetTurnedOverAreUnseen) {
    EXPECT_EQ(solver::Unseen(dealt(1, 1, false), false).count(), 21 + 24);
    EXPECT_EQ(solver::Unseen(dealt(1, 1, false), true).count(), 21);
    const solver::Table hearts = heartsTable();
    EXPECT_EQ(solver::Unseen(hearts, false).count(), 5);
    EXPECT_EQ(solver::Unseen(hearts, false).arrangements(), 120);
    EXPECT_EQ(solver::Unseen(hearts, true).arrangements(), 6);
    // Drawing one with no limit on turn-overs, only which cards lie face down, and in what order, can matter.
    solver::Table anyOrder = hearts;
    anyOrder.redeals = -1;
    EXPECT_EQ(solver::Unseen(anyOrder, false).arrangements(), 5 * 4 * 3);
    anyOrder.draw = 3;
    EXPECT_EQ(solver::Unseen(anyOrder, false).arrangements(), 120);
}

// Every arrangement is another table that keeps each seen card where it lies; samples are the same for a seed.
TEST(SolverUnseen, ArrangementsAreDistinctTablesThatKeepTheSeenCards) {
    for (int redeals : {0, -1}) {
        solver::Table hearts = heartsTable();
        hearts.redeals = redeals;
        const solver::Unseen unseen(hearts, false);
        std::set<std::pair<std::vector<solver::CardId>, std::vector<solver::CardId>>> tables;
        for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(unseen.arrangements()); ++i) {
            const solver::Table t = unseen.arrangement(i);
            ASSERT_EQ(t.problem(), "") << i;
            EXPECT_EQ(t.columns[0].back(), hearts.columns[0].back());
            EXPECT_EQ(t.waste, hearts.waste);
            EXPECT_TRUE(std::equal(t.columns.begin() + 1, t.columns.end(), hearts.columns.begin() + 1));
            std::vector<solver::CardId> down;
            for (int k = 0; k < 3; ++k) down.push_back(t.columns[0][k].card);
            tables.insert({down, redeals < 0 ? std::vector<solver::CardId>{} : t.stock});
        }
        EXPECT_EQ(static_cast<double>(tables.size()), unseen.arrangements()) << "redeals " << redeals;
    }
    const solver::Unseen deal(dealt(4, 3, false), false);
    EXPECT_EQ(deal.sample(7), deal.sample(7));
    EXPECT_NE(deal.sample(7), deal.sample(8));
    EXPECT_EQ(deal.sample(7).problem(), "");
    // Another table's sample from the same seed puts its unseen cards in another pattern: otherwise the samples
    // of many tables would all be alike, and a mean over many deals would rest on a handful of patterns.
    auto pattern = [](const solver::Table& dealtTable, const solver::Table& sampled) {
        std::vector<solver::CardId> unseen, placed;
        for (int c = 0; c < solver::columnCount; ++c)
            for (std::size_t i = 0; i + 1 < dealtTable.columns[c].size(); ++i) {
                unseen.push_back(dealtTable.columns[c][i].card);
                placed.push_back(sampled.columns[c][i].card);
            }
        unseen.insert(unseen.end(), dealtTable.stock.begin(), dealtTable.stock.end());
        placed.insert(placed.end(), sampled.stock.begin(), sampled.stock.end());
        std::sort(unseen.begin(), unseen.end());
        std::vector<long> ranks;
        for (solver::CardId c : placed)
            ranks.push_back(std::lower_bound(unseen.begin(), unseen.end(), c) - unseen.begin());
        return ranks;
    };
    const solver::Table a = dealt(4, 3, false), b = dealt(5, 3, false);
    EXPECT_NE(pattern(a, solver::Unseen(a, false).sample(7)), pattern(b, solver::Unseen(b, false).sample(7)));
}

TEST(SolverTableStep, StepsArePlayedAsTheGamePlaysThem) {
    using solver::Step;
    const solver::Table hearts = heartsTable();
    struct Case {
        const char* name;
        Step step;
        bool played;
    };
    const Case cases[] = {
        {"a draw", {true, 0, 0}, true},
        {"the king from the waste to a filled column", {false, card("KH"), 1}, false},
        {"a heart onto a heart", {false, card("4H"), 1}, false},
        {"the four of hearts to its foundation before the three", {false, card("4H"), 8}, false},
        {"a face-down card", {false, card("AH"), 8}, false},
        {"a spade back from its foundation when that is not allowed", {false, card("KS"), 1}, false},
        {"a card to another suit's foundation", {false, card("KH"), 7}, false},
    };
    for (const Case& c : cases) {
        solver::Table t = hearts;
        EXPECT_EQ(solver::playStep(t, c.step), c.played) << c.name;
        if (!c.played) {
            EXPECT_EQ(t, hearts) << c.name;
        }
    }
    solver::Table t = hearts;
    ASSERT_TRUE(solver::playStep(t, {true, 0, 0}));
    ASSERT_TRUE(solver::playStep(t, {true, 0, 0}));
    EXPECT_EQ(t.waste, (std::vector<solver::CardId>{card("KH"), card("QH"), card("JH")}));
    EXPECT_FALSE(solver::playStep(t, {true, 0, 0})) << "no turn-over is left";
    t.redeals = 1;
    ASSERT_TRUE(solver::playStep(t, {true, 0, 0}));
    EXPECT_EQ(t.stock, (std::vector<solver::CardId>{card("JH"), card("QH"), card("KH")}));
    EXPECT_EQ(t.redeals, 0);
    // A run leaves its column and turns up the card it leaves on top.
    solver::Table runs;
    runs.columns[0] = column({"2C"}, {"QS", "JH"});
    runs.columns[1] = column({"3C"}, {"KH"});
    ASSERT_TRUE(solver::playStep(runs, {false, card("QS"), 1}));
    EXPECT_EQ(runs.columns[0], column({}, {"2C"}));
    EXPECT_EQ(runs.columns[1], column({"3C"}, {"KH", "QS", "JH"}));
}

// The thoughtful search's winning lines, played step by step on plain tables, end on the won table.
TEST(SolverTableStep, WinningLinesPlayToTheWonTable) {
    int wins = 0;
    for (int draw : {1, 3})
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            solver::Table t = dealt(seed, draw, false);
            solver::Solver s;
            solver::Limits limits;
            limits.nodes = 50'000;
            const solver::Result r = s.solve(t, limits);
            if (r.verdict != solver::Verdict::won) continue;
            ++wins;
            for (std::size_t i = 0; i < r.line.size(); ++i)
                ASSERT_TRUE(solver::playStep(t, r.line[i])) << "seed " << seed << " draw " << draw << " step " << i;
            EXPECT_TRUE(won(t)) << "seed " << seed << " draw " << draw;
        }
    EXPECT_GT(wins, 6);
}

// With nothing unseen that can change the play, the player's view is the thoughtful search: its verdict and,
// when the table is the one searched, its line.
TEST(SolverPlayerView, TablesWithNothingUnseenThatMattersGetTheThoughtfulAnswer) {
    struct Case {
        const char* name;
        solver::Table table;
        bool stockSeen;
        bool sameTable;
    };
    std::vector<Case> cases;
    for (const auto& [seed, draw, vegas] : {std::tuple{1, 1, false}, {8, 3, false}, {13, 3, true}, {5, 1, true}}) {
        solver::Table open = dealt(seed, draw, vegas);
        for (auto& c : open.columns)
            for (solver::TableCard& tc : c) tc.faceUp = true;
        cases.push_back({"every card face up", open, true, true});
        solver::Table one = open;
        one.columns[6].front().faceUp = false;
        cases.push_back({"one card face down", one, true, true});
    }
    solver::Table hearts = heartsTable();
    for (solver::TableCard& tc : hearts.columns[0]) tc.faceUp = true;
    cases.push_back({"the hearts face up", hearts, true, true});
    solver::Table stockOnly = dealt(2, 1, false);
    for (auto& c : stockOnly.columns)
        for (solver::TableCard& tc : c) tc.faceUp = true;
    cases.push_back({"the stock unseen, drawing one with no turn-over limit", stockOnly, false, false});
    std::set<solver::Verdict> verdicts;
    solver::PlayerView view;
    for (const Case& c : cases) {
        solver::Solver s;
        const solver::PlayerLimits limits = fewSamples(10, 50'000);
        const solver::Result thoughtful = s.solve(c.table, limits.search);
        const solver::PlayerResult r = view.answer(c.table, c.stockSeen, limits);
        EXPECT_EQ(r.arrangements, 1) << c.name;
        EXPECT_TRUE(r.exhaustive) << c.name;
        EXPECT_EQ(r.verdict, thoughtful.verdict) << c.name;
        EXPECT_EQ(r.line, c.sameTable ? thoughtful.line : std::vector<solver::Step>{}) << c.name;
        EXPECT_EQ(r.firstMove.has_value(), thoughtful.verdict == solver::Verdict::won) << c.name;
        if (r.firstMove && c.sameTable) {
            EXPECT_EQ(r.firstMove->step, thoughtful.line.front()) << c.name;
        }
        verdicts.insert(r.verdict);
    }
    EXPECT_TRUE(verdicts.count(solver::Verdict::won) && verdicts.count(solver::Verdict::lost));
}

// Lost only once every arrangement has been searched: a sample of them all lost is only an estimate.
TEST(SolverPlayerView, ATableNoArrangementCanWinIsLost) {
    solver::PlayerView view;
    const solver::PlayerResult all = view.answer(heartsTable(), false, fewSamples(120));
    EXPECT_EQ(all.verdict, solver::Verdict::lost);
    EXPECT_TRUE(all.exhaustive);
    EXPECT_EQ(all.searched, 120);
    EXPECT_EQ(all.lost, 120);
    EXPECT_EQ(all.share.fraction, 0);
    EXPECT_FALSE(all.firstMove);
    const solver::PlayerResult some = view.answer(heartsTable(), false, fewSamples(50));
    EXPECT_EQ(some.verdict, solver::Verdict::unknown);
    EXPECT_FALSE(some.exhaustive);
    EXPECT_EQ(some.lost, 50);
    EXPECT_LT(some.share.high(), 0.1);
}

TEST(SolverPlayerView, ANearlyWonTableIsWonForEverySample) {
    solver::PlayerView view;
    const solver::PlayerResult r = view.answer(nearlyWonTable(), false, fewSamples(60));
    EXPECT_EQ(r.unseen, 9);
    EXPECT_EQ(r.searched, 60);
    EXPECT_EQ(r.won, 60);
    EXPECT_EQ(r.share.fraction, 1);
    EXPECT_GT(r.share.low(), 0.9);
    EXPECT_FALSE(r.exhaustive);
    EXPECT_EQ(r.verdict, solver::Verdict::unknown) << "a sample of the 362,880 arrangements proves nothing";
    ASSERT_TRUE(r.firstMove);
    EXPECT_EQ(r.firstMove->wins, 60);
    solver::Table after = nearlyWonTable();
    EXPECT_TRUE(solver::playStep(after, r.firstMove->step));
}

// The same seed gives the same answer, however many threads share the searches; another seed other samples.
TEST(SolverPlayerView, SamplingIsReproducibleForASeed) {
    const solver::Table table = dealt(5, 3, false);
    solver::PlayerLimits limits = fewSamples(40);
    solver::PlayerView view;
    const solver::PlayerResult first = view.answer(table, false, limits);
    EXPECT_EQ(first.searched, 40);
    EXPECT_GT(first.won, 0);
    ASSERT_TRUE(first.firstMove);
    for (int threads : {1, 3}) {
        limits.threads = threads;
        const solver::PlayerResult again = solver::PlayerView().answer(table, false, limits);
        EXPECT_EQ(again.nodes, first.nodes) << threads;
        EXPECT_EQ(std::tie(again.won, again.lost, again.unknown), std::tie(first.won, first.lost, first.unknown));
        ASSERT_TRUE(again.firstMove);
        EXPECT_EQ(again.firstMove->step, first.firstMove->step) << threads;
        EXPECT_EQ(again.firstMove->wins, first.firstMove->wins) << threads;
    }
    limits.seed = 2;
    EXPECT_NE(view.answer(table, false, limits).nodes, first.nodes);
}

// Over every arrangement of a late table with five cards unseen (a third of them winnable), the counts are the
// thoughtful search's on each, and the first move's wins are the arrangements it still wins once that is played.
TEST(SolverPlayerView, ExhaustiveCountsAndTheFirstMoveMatchTheThoughtfulSearchOnEachArrangement) {
    const solver::Table table = alongTheWinningLine(dealt(23, 3, true), 200'000, 5);
    solver::Solver s;
    const solver::Unseen unseen(table, true);
    ASSERT_EQ(unseen.arrangements(), 120);
    solver::PlayerView view;
    const solver::PlayerResult r = view.answer(table, true, fewSamples(1000, 50'000));
    ASSERT_TRUE(r.exhaustive);
    ASSERT_TRUE(r.firstMove);
    int won = 0, wins = 0;
    for (std::uint64_t i = 0; i < 120; ++i) {
        solver::Table after = unseen.arrangement(i);
        won += s.solve(after, {.nodes = 50'000}).verdict == solver::Verdict::won;
        ASSERT_TRUE(solver::playStep(after, r.firstMove->step));
        wins += s.solve(after, {.nodes = 50'000}).verdict == solver::Verdict::won;
    }
    EXPECT_EQ(r.won, won);
    EXPECT_GT(won, 20);
    EXPECT_LT(won, 100);
    EXPECT_EQ(r.unknown, 0);
    EXPECT_EQ(r.firstMove->wins, wins);
    EXPECT_LE(r.firstMove->wins, r.won);
}

TEST(SolverPlayerView, CancelAndTheTimeLimitStopTheAnswer) {
    const solver::Table table = dealt(12, 3, false);
    solver::PlayerView view;
    std::atomic<bool> cancel{true};
    solver::PlayerLimits limits = fewSamples(2000, 1'000'000);
    limits.cancel = &cancel;
    const solver::PlayerResult before = view.answer(table, false, limits);
    EXPECT_TRUE(before.stopped);
    EXPECT_EQ(before.searched, 0);
    EXPECT_EQ(before.nodes, 0u);
    EXPECT_EQ(before.verdict, solver::Verdict::unknown);

    using Clock = std::chrono::steady_clock;
    cancel = false;
    limits.threads = 2;
    Clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancelledAt = Clock::now();
        cancel = true;
    });
    const solver::PlayerResult during = view.answer(table, false, limits);
    const double late = std::chrono::duration<double, std::milli>(Clock::now() - cancelledAt).count();
    canceller.join();
    EXPECT_TRUE(during.stopped);
    EXPECT_LT(during.searched, 2000);
    // Every search looks at the flag each 256 positions, well under a millisecond; the bound leaves room for a
    // loaded machine and the sanitizers.
    EXPECT_LT(late, 250);

    limits.cancel = nullptr;
    limits.milliseconds = 50;
    const solver::PlayerResult timed = view.answer(table, false, limits);
    EXPECT_TRUE(timed.stopped);
    EXPECT_LT(timed.searched, 2000);
    EXPECT_LT(timed.milliseconds, 50 + 250);
}

namespace {

// Whether one way to play wins every arrangement of a small table's unseen cards, found by trying every legal
// step on every set of arrangements the player cannot tell apart, split by what each step reveals.
class PlainStrategySearch {
public:
    explicit PlainStrategySearch(int budget) : budget_(budget) {}

    std::optional<bool> forced(const solver::Table& table, bool stockSeen) {
        const solver::Unseen unseen(table, stockSeen);
        std::vector<solver::Table> all;
        for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(unseen.arrangements()); ++i)
            all.push_back(unseen.arrangement(i));
        // Drawing one with no limit on turn-overs the arrangements keep an unseen stock sorted, so they do not
        // stand for every stock the player may find: such tables are left out.
        if (!unseen.stockOrderMatters() && !stockSeen) return std::nullopt;
        return forced(all, stockSeen, 0);
    }

private:
    static std::string keyOf(const std::vector<solver::Table>& tables) {
        std::vector<std::string> keys;
        for (const solver::Table& t : tables) {
            std::string k;
            for (const auto& c : t.columns) {
                for (const solver::TableCard& tc : c) k += static_cast<char>(tc.card * 2 + (tc.faceUp ? 1 : 0));
                k += '|';
            }
            k.append(t.stock.begin(), t.stock.end());
            k += '|';
            k.append(t.waste.begin(), t.waste.end());
            for (int h : t.foundations) k += static_cast<char>(h);
            k += static_cast<char>(t.redeals + 1);
            keys.push_back(k);
        }
        std::sort(keys.begin(), keys.end());
        std::string out;
        for (const std::string& k : keys) out += k + '#';
        return out;
    }
    static std::vector<solver::Step> legalSteps(const solver::Table& t) {
        std::vector<solver::CardId> visible(t.waste.end() - std::min<long>(1, static_cast<long>(t.waste.size())),
                                            t.waste.end());
        for (int s = 0; s < solver::suitCount; ++s)
            if (t.foundations[s] > 0) visible.push_back(solver::cardOf(s, t.foundations[s]));
        for (const auto& c : t.columns)
            for (const solver::TableCard& tc : c)
                if (tc.faceUp) visible.push_back(tc.card);
        std::vector<solver::Step> out;
        auto tryStep = [&](const solver::Step& step) {
            solver::Table copy = t;
            if (solver::playStep(copy, step)) out.push_back(step);
        };
        for (solver::CardId c : visible) {
            if (t.foundations[solver::suitOf(c)] == solver::rankOf(c) - 1)
                tryStep({false, c, static_cast<std::uint8_t>(solver::foundationTarget(solver::suitOf(c)))});
            for (int to = 0; to < solver::columnCount; ++to) {
                const auto& column = t.columns[to];
                const bool fits = column.empty() ? solver::rankOf(c) == 13 : solver::fitsOn(c, column.back().card);
                if (fits) tryStep({false, c, static_cast<std::uint8_t>(to)});
            }
        }
        solver::Table copy = t;
        if (solver::playStep(copy, {true, 0, 0})) out.push_back({true, 0, 0});
        return out;
    }
    static solver::Table seen(solver::Table t, bool stockSeen) {
        for (auto& c : t.columns)
            for (solver::TableCard& tc : c)
                if (!tc.faceUp) tc.card = 0xFF;
        if (!stockSeen) std::fill(t.stock.begin(), t.stock.end(), 0xFF);
        return t;
    }

    std::optional<bool> forced(const std::vector<solver::Table>& tables, bool stockSeen, int depth = 0) {
        if (won(tables.front())) return true;
        if (depth > 200) return std::nullopt;
        const std::string key = keyOf(tables) + (stockSeen ? "s" : "u");
        if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
        if (!onPath_.insert(key).second) return false;
        if (--budget_ < 0) return std::nullopt;
        bool result = false, unfinished = false;
        for (const solver::Step& step : legalSteps(tables.front())) {
            const bool seenAfter = stockSeen || (step.stock && tables.front().stock.empty());
            std::vector<std::pair<solver::Table, std::vector<solver::Table>>> parts;
            for (solver::Table t : tables) {
                solver::playStep(t, step);
                const solver::Table s = seen(t, seenAfter);
                auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == s; });
                if (it == parts.end()) parts.push_back({s, {t}});
                else it->second.push_back(t);
            }
            bool all = true;
            for (const auto& part : parts) {
                const std::optional<bool> r = forced(part.second, seenAfter, depth + 1);
                if (!r) unfinished = true;
                if (r != true) {
                    all = false;
                    break;
                }
            }
            if (all) {
                result = true;
                break;
            }
        }
        onPath_.erase(key);
        if (!result && unfinished) return std::nullopt;
        memo_[key] = result;
        return result;
    }

    int budget_;
    std::map<std::string, bool> memo_;
    std::set<std::string> onPath_;
};

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun solve(const std::string& options) {
    TempFolder folder("solitaire-player-view");
    const std::string command = "'" SOLITAIRE_SOLVE_BINARY "' " + options + " > '" + folder.file("out") + "' 2> '" +
                                folder.file("err") + "'";
    const int status = std::system(command.c_str());
    auto read = [&](const char* name) {
        std::stringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("out"), read("err")};
}

}  // namespace

// A late table the player's view calls won is won by one way to play, whatever the unseen cards: a plain search
// over every step on the sets of arrangements the player cannot tell apart finds one as well.
TEST(SolverPlayerView, WonVerdictsAreWonByOneWayToPlayForEveryArrangement) {
    std::mt19937 random(31);
    int checked = 0;
    for (int i = 0; i < 600 && checked < 20; ++i) {
        solver::Table t;
        t.draw = random() % 2 ? 1 : 3;
        t.redeals = static_cast<int>(random() % 3) - 1;
        t.foundationMovesBack = random() % 4 == 0;
        std::vector<solver::CardId> rest;
        for (int s = 0; s < solver::suitCount; ++s) {
            t.foundations[s] = std::uniform_int_distribution<int>(10, 12)(random);
            for (int r = t.foundations[s] + 1; r <= 13; ++r) rest.push_back(solver::cardOf(s, r));
        }
        std::shuffle(rest.begin(), rest.end(), random);
        for (solver::CardId c : rest) {
            const int pile = std::uniform_int_distribution<int>(0, 5)(random);
            if (pile >= 4) t.stock.push_back(c);
            else t.columns[pile].push_back({c, false});
        }
        for (auto& c : t.columns)
            if (!c.empty()) c.back().faceUp = true;
        const bool stockSeen = t.draw == 1 && t.redeals < 0 ? true : random() % 2 == 0;
        const solver::Unseen unseen(t, stockSeen);
        if (unseen.count() < 2 || unseen.arrangements() > 6) continue;
        const solver::PlayerResult r = solver::PlayerView().answer(t, stockSeen, fewSamples(24, 50'000));
        if (r.verdict != solver::Verdict::won) continue;
        const std::optional<bool> plain = PlainStrategySearch(1'500).forced(t, stockSeen);
        if (!plain) continue;
        ++checked;
        EXPECT_TRUE(*plain) << "table " << i;
    }
    EXPECT_GE(checked, 15);
}

// A proof needs every card that can be revealed to leave a won table: with a search that calls every table of one
// of the two arrangements lost, there is none, though the line it follows wins the other.
TEST(SolverPlayerView, AWinProofNeedsEveryRevealedCardToWin) {
    const solver::Table table = alongTheWinningLine(dealt(1, 3, false), 50'000, 2);
    solver::Solver s;
    const solver::Unseen unseen(table, true);
    ASSERT_EQ(unseen.arrangements(), 2);
    // The face-down place where the two arrangements differ, and the card the second one puts there.
    const solver::Table second = unseen.arrangement(1);
    int column = 0;
    std::size_t place = 0;
    for (int c = 0; c < solver::columnCount; ++c)
        for (std::size_t i = 0; i < table.columns[c].size(); ++i)
            if (!table.columns[c][i].faceUp && unseen.arrangement(0).columns[c][i] != second.columns[c][i])
                column = c, place = i;
    const solver::CardId card = second.columns[column][place].card;
    auto search = [&](bool trapped) {
        return [&s, &column, &place, &card, trapped](const solver::Table& t) -> std::optional<solver::Result> {
            const auto& c = t.columns[column];
            if (trapped && place < c.size() && c[place].card == card) return solver::Result{};
            return s.solve(t, {.nodes = 50'000});
        };
    };
    EXPECT_TRUE(solver::WinProof(search(false), 100, 2).proven(table, true));
    const solver::PlayerResult r = solver::PlayerView().answer(table, true, fewSamples(10, 50'000));
    EXPECT_TRUE(r.exhaustive);
    EXPECT_EQ(r.verdict, solver::Verdict::won);
    EXPECT_FALSE(solver::WinProof(search(true), 100, 2).proven(table, true));
    EXPECT_FALSE(solver::WinProof(search(false), 1, 2).proven(table, true)) << "one search proves nothing here";
}

TEST(SolverPlayerViewTool, BadOptionsAreNamedWithExitStatusTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"--seed 1 --view glance", "--view needs thoughtful or player"},
        {"--seed 1 --view", "--view needs a value"},
        {"--seed 1 --view player --samples 0", "--samples needs 1 to 1,000,000"},
        {"--seed 1 --view player --samples many", "--samples needs a whole number"},
        {"--seed 1 --samples 10", "--samples and --sample-seed need --view player"},
        {"--seed 1 --sample-seed 3", "--samples and --sample-seed need --view player"},
        {"--batch 1..3 --view player", "--view player answers for one deal"},
        {"--seed 1 --table-mb 0", "--table-mb needs 1 to 1048576"},
        {"--seed 1 --table-mb lots", "--table-mb needs a whole number"},
    };
    for (const auto& [options, message] : cases) {
        const ToolRun r = solve(options);
        EXPECT_EQ(r.status, 2) << options;
        EXPECT_NE(r.err.find(message), std::string::npos) << options << ": " << r.err;
        EXPECT_EQ(r.out, "") << options;
    }
}

// A search that fills the table it is given stops there with unknown, however long it could still run.
TEST(SolverPlayerViewTool, TheTableMemoryOptionCapsTheSearch) {
    const ToolRun r = solve("--seed 223 --draw 3 --limit-ms 0 --table-mb 1 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("verdict"), "unknown");
    EXPECT_EQ(j.at("tableBytes"), 1 << 20);
    EXPECT_LT(j.at("nodes").get<int>(), 70000);
}

TEST(SolverPlayerViewTool, JsonKeepsTheThoughtfulFieldsAndAddsThePlayersView) {
    const ToolRun thoughtful = solve("--seed 3 --json --limit-nodes 50000");
    ASSERT_EQ(thoughtful.status, 0) << thoughtful.err;
    const nlohmann::json t = nlohmann::json::parse(thoughtful.out);
    EXPECT_EQ(t.at("view"), "thoughtful");
    const ToolRun player = solve("--seed 3 --json --view player --samples 12 --sample-seed 4 --threads 2");
    ASSERT_EQ(player.status, 0) << player.err;
    const nlohmann::json p = nlohmann::json::parse(player.out);
    for (const char* field : {"verdict", "deal", "line", "nodes", "milliseconds"}) EXPECT_TRUE(p.contains(field));
    EXPECT_EQ(p.at("deal"), t.at("deal"));
    EXPECT_EQ(p.at("view"), "player");
    EXPECT_EQ(p.at("unseen"), 45);
    EXPECT_EQ(p.at("samples").at("searched"), 12);
    const int won = p.at("samples").at("won");
    EXPECT_DOUBLE_EQ(p.at("share").at("share").get<double>(), won / 12.0);
    EXPECT_LE(p.at("share").at("low").get<double>(), won / 12.0);
    if (won > 0) {
        EXPECT_LE(p.at("firstMove").at("wins").get<int>(), won);
    }
    nlohmann::json again = nlohmann::json::parse(
        solve("--seed 3 --json --view player --samples 12 --sample-seed 4").out);
    nlohmann::json first = p;
    again.erase("milliseconds");
    first.erase("milliseconds");
    EXPECT_EQ(again, first) << "the same seed on one thread and on two";
}
