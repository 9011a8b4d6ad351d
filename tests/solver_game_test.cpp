// The solver in the game: its worker thread never holds up a frame, and what it learns shows at the table (the
// "still winnable?" mark, the solver's move first among the hints, a proven loss with the move that lost it,
// winnable deals, par, the daily deal and the win streaks), in the game itself and in flows through the program.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "dialog_fixture.h"
#include "temp_folder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/PreferenceStore.h"
#include "game/DailyDeal.h"
#include "game/SolverBridge.h"
#include "game/SolverController.h"
#include "game/SolverWorker.h"

namespace {

using namespace std::chrono_literals;
using solver::Verdict;

// A search that holds until the test lets it go or the worker cancels it, and counts what happened to it.
class HeldSearch {
public:
    solver::Result operator()(const solver::Table&, const solver::Limits& limits) {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        // Looks at the cancel flag as often as the solver does; the safety limit keeps a broken worker from
        // hanging the test run.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!released_ && !limits.cancel->load() && std::chrono::steady_clock::now() < giveUp)
            changed_.wait_for(lock, 1ms);
        if (limits.cancel->load()) ++cancelled_;
        solver::Result result;
        result.verdict = released_ ? answer_ : Verdict::unknown;
        return result;
    }
    void release(Verdict answer) {
        std::lock_guard lock(mutex_);
        answer_ = answer;
        released_ = true;
        changed_.notify_all();
    }
    bool waitForStarts(int n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return started_ >= n; });
    }
    int started() {
        std::lock_guard lock(mutex_);
        return started_;
    }
    int cancelled() {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    int cancelled_ = 0;
    bool released_ = false;
    Verdict answer_ = Verdict::unknown;
};

solver::Table someTable() { return SolverBridge::tableForDeal(SolverBridge::dealCodeForSeed(1), 1, false); }

TEST(SolverWorkerTest, CancellingStopsTheSearchInFlightOfThatKindAndItGivesNoAnswer) {
    HeldSearch held;
    SolverWorker worker([&held](const solver::Table& t, const solver::Limits& l) { return held(t, l); });
    worker.post(SolverWorker::Kind::position, someTable(), {});
    ASSERT_TRUE(held.waitForStarts(1));
    worker.cancel(SolverWorker::Kind::deal);
    EXPECT_EQ(held.cancelled(), 0) << "a deal search was not in flight";
    worker.cancel(SolverWorker::Kind::position);
    ASSERT_TRUE(worker.waitUntilIdle(10s));
    EXPECT_EQ(held.cancelled(), 1);
    EXPECT_TRUE(worker.takeAnswers().empty());
}

TEST(SolverWorkerTest, PositionSearchesGoBeforeQueuedDealSearches) {
    HeldSearch held;
    SolverWorker worker([&held](const solver::Table& t, const solver::Limits& l) { return held(t, l); });
    const auto first = worker.post(SolverWorker::Kind::deal, someTable(), {});
    ASSERT_TRUE(held.waitForStarts(1));
    const auto secondDeal = worker.post(SolverWorker::Kind::deal, someTable(), {});
    const auto position = worker.post(SolverWorker::Kind::position, someTable(), {});
    held.release(Verdict::won);
    ASSERT_TRUE(worker.waitUntilIdle(10s));
    const auto answers = worker.takeAnswers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].id, first);
    EXPECT_EQ(answers[1].id, position);
    EXPECT_EQ(answers[2].id, secondDeal);
    EXPECT_EQ(answers[1].result.verdict, Verdict::won);
}

// A move replaces the position search in flight: the new one is next, ahead of a deal search that was waiting.
TEST(SolverWorkerTest, AReplacedPositionSearchGoesNextAndTheOldOneGivesNoAnswer) {
    HeldSearch held;
    SolverWorker worker([&held](const solver::Table& t, const solver::Limits& l) { return held(t, l); });
    worker.post(SolverWorker::Kind::position, someTable(), {});
    ASSERT_TRUE(held.waitForStarts(1));
    const auto deal = worker.post(SolverWorker::Kind::deal, someTable(), {});
    const auto position = worker.replace(SolverWorker::Kind::position, someTable(), {});
    ASSERT_TRUE(held.waitForStarts(2));
    held.release(Verdict::won);
    ASSERT_TRUE(worker.waitUntilIdle(10s));
    const auto answers = worker.takeAnswers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].id, position);
    EXPECT_EQ(answers[1].id, deal);
    EXPECT_EQ(held.cancelled(), 1);
}

TEST(SolverWorkerTest, ClosingWithASearchInFlightStopsItAndJoins) {
    HeldSearch held;
    {
        SolverWorker worker([&held](const solver::Table& t, const solver::Limits& l) { return held(t, l); });
        worker.post(SolverWorker::Kind::position, someTable(), {});
        worker.post(SolverWorker::Kind::deal, someTable(), {});
        ASSERT_TRUE(held.waitForStarts(1));
    }
    EXPECT_EQ(held.started(), 1) << "the queued search never starts";
    EXPECT_EQ(held.cancelled(), 1);
}

TEST(SolverWorkerTest, TheRealSolverAnswersAWonDealWithItsLine) {
    SolverWorker worker;
    solver::Limits limits;
    limits.nodes = 400'000;
    const auto id = worker.post(SolverWorker::Kind::deal, someTable(), limits);
    ASSERT_TRUE(worker.waitUntilIdle(60s));
    const auto answers = worker.takeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].id, id);
    // The first deal of seed 1 is proven winnable within a few hundred positions.
    EXPECT_EQ(answers[0].result.verdict, Verdict::won);
    EXPECT_FALSE(answers[0].result.line.empty());
}

// A game on the real scene with the indicator on.
class SolverInGameTest : public DialogTest {
protected:
    void useSearch(SolverWorker::Search search) {
        game->solver = std::make_unique<SolverController>(*game,
                                                          [search] { return std::make_unique<SolverWorker>(search); });
        game->solver->setDeterministic(true);
    }
    void useRealSolver() {
        game->solver = std::make_unique<SolverController>(*game);
        game->solver->setDeterministic(true);
    }
    std::string mark() const { return text("infoLandscape/Winnable"); }
    std::string text(const std::string& path) const {
        const auto* t = element(path) ? element(path)->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Answers arrive on the frame after the worker has them; the table's game time stands still meanwhile.
    void answer() {
        engine->runFrame(frame, false);
        ASSERT_TRUE(game->solver->settle(60s));
        engine->runFrame(frame, false);
    }
    void draw() {
        game->drawCard(game->cardsToDraw);
        run(0.5);
    }

    // Won while the jack of diamonds is played as it comes: under Vegas draw one there is no second pass, and
    // foundation cards stay where they are, so drawing the queen over the jack buries it for good.
    void layOutAJackBeforeTheQueen() {
        restart(true, 1);
        game->allowRedraw(false);
        layout({{"PileDiamond", "Ad 2d 3d 4d 5d 6d 7d 8d 9d 10d"},
                {"PileHeart", "Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh"},
                {"PileSpade", "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks"},
                {"PileClub", "Ac 2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc"},
                {"PileDeck", "-Kd -Qd -Jd"}});
    }
};

TEST_F(SolverInGameTest, FramesRunAtTheirPaceWhileTheSolverIsStillSearching) {
    auto held = std::make_shared<HeldSearch>();
    useSearch([held](const solver::Table& t, const solver::Limits& l) { return (*held)(t, l); });
    game->solver->setIndicator(true);
    const double start = engine->clock().gameTime();
    const long frames = engine->clock().frameCount();
    run(1.0);
    ASSERT_TRUE(held->waitForStarts(1));
    // Each move and each undo makes a new position: the search of the old one is cancelled.
    for (int i = 0; i < 3; ++i) {
        draw();
        ASSERT_TRUE(held->waitForStarts(i + 2));
    }
    game->UndoMove();
    run(1.0);
    EXPECT_EQ(engine->clock().frameCount() - frames, 60 + 3 * 30 + 60);
    EXPECT_NEAR(engine->clock().gameTime() - start, 3.5, 1e-6) << "60 frames to each second of game time";
    EXPECT_GE(held->cancelled(), 3);
    EXPECT_EQ(mark(), "") << "nothing is shown while the solver has not answered";
    held->release(Verdict::won);
    answer();
    EXPECT_EQ(mark(), "\u2713");
}

// In play, the first frame after the worker has answered shows the answer.
TEST_F(SolverInGameTest, InPlayAFrameTakesTheAnswerAsSoonAsTheWorkerHasIt) {
    auto held = std::make_shared<HeldSearch>();
    useSearch([held](const solver::Table& t, const solver::Limits& l) { return (*held)(t, l); });
    game->solver->setDeterministic(false);
    game->solver->setIndicator(true);
    run(0.1);
    ASSERT_TRUE(held->waitForStarts(1));
    held->release(Verdict::won);
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (mark().empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
        engine->runFrame(frame, false);
    }
    EXPECT_EQ(mark(), "\u2713");
}

// A scripted run takes answers only when its script waits for them, so they reach the same frame on every run
// however fast the worker was.
TEST_F(SolverInGameTest, AScriptedRunTakesTheAnswerOnlyWhenItWaitsForIt) {
    auto held = std::make_shared<HeldSearch>();
    useSearch([held](const solver::Table& t, const solver::Limits& l) { return (*held)(t, l); });
    game->solver->setIndicator(true);
    run(0.1);
    ASSERT_TRUE(held->waitForStarts(1));
    held->release(Verdict::won);
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(1ms);
        engine->runFrame(frame, false);
    }
    EXPECT_EQ(mark(), "") << "the answer waits for the script";
    ASSERT_TRUE(game->solver->settle(60s));
    engine->runFrame(frame, false);
    EXPECT_EQ(mark(), "\u2713");
}

TEST_F(SolverInGameTest, TheMarkFollowsMovesAndUndoAndAProvenLossOpensTheDialogWithTheLosingMove) {
    layOutAJackBeforeTheQueen();
    useRealSolver();
    game->solver->setIndicator(true);
    answer();
    EXPECT_EQ(mark(), "\u2713");
    draw();
    answer();
    EXPECT_EQ(mark(), "\u2713") << "the jack can still go to its foundation";
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    draw();
    answer();
    EXPECT_EQ(mark(), "\u2717");
    EXPECT_EQ(game->currentPopup, GameScript::Popup::nomoremove) << "the loss is shown at once";
    EXPECT_EQ(game->solver->losingMove(), 2);
    EXPECT_TRUE(shown("noMoreMovePopup/LostAt"));
    ASSERT_TRUE(shown("noMoreMovePopup/UndoLosingMove"));
    tap("noMoreMovePopup/UndoLosingMove");
    run(0.5);
    answer();
    EXPECT_EQ(game->currentPopup, GameScript::Popup::none);
    EXPECT_EQ(game->moveList.size(), 1u);
    EXPECT_EQ(mark(), "\u2713") << "undone to the won position, which the solver remembers";
    EXPECT_FALSE(game->solver->losingMove());
}

TEST_F(SolverInGameTest, TheSolversMoveLeadsTheHints) {
    layOutAJackBeforeTheQueen();
    useRealSolver();
    game->solver->setIndicator(true);
    draw();
    answer();
    const solver::Step* next = game->solver->nextStep();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->stock);
    game->EnterHintMode();
    ASSERT_TRUE(game->hintModeOn);
    ASSERT_FALSE(game->hintMoveList.empty());
    EXPECT_EQ(game->hintMoveList.front().getCard(), &card("Jd"));
    EXPECT_EQ(game->hintMoveList.front().foundPile, game->suitPile[0]);
}

TEST_F(SolverInGameTest, TheSettingsRowsSwitchTheOptionsAtOnceInBothVariantsAndAreKept) {
    game->showSettingsPopup();
    runFine(0.5);
    auto* view = element("settingsPopupLandscape/Mask/ScrollView")->getComponent<engine::ui::ScrollView>();
    ASSERT_TRUE(view);
    view->setVerticalNormalizedPosition(0.0f);
    run(0.2);
    const std::string rows = "settingsPopupLandscape/Mask/ScrollView/Viewport/Content/Solver/";
    // The variant of the other orientation is hidden, so its checkmark is read as set, not as seen.
    const auto checked = [this](const std::string& variant, const char* row) {
        const engine::SceneObject* mark = element(variant + "/Mask/ScrollView/Viewport/Content/Solver/" + row +
                                                  "/Toggle/Background/Checkmark");
        return mark && mark->activeSelf();
    };
    EXPECT_FALSE(checked("settingsPopupLandscape", "Indicator"));
    tap(rows + "Indicator");
    EXPECT_TRUE(game->solver->indicator());
    EXPECT_FALSE(game->solver->winnableDeals());
    EXPECT_EQ(engine->preferences().getInt("solver_indicator", 0), 1);
    EXPECT_TRUE(checked("settingsPopupLandscape", "Indicator"));
    EXPECT_TRUE(checked("settingsPopupPortrait", "Indicator"));
    tap(rows + "WinnableDeals");
    EXPECT_TRUE(game->solver->winnableDeals());
    EXPECT_EQ(engine->preferences().getInt("winnable_deals", 0), 1);
    tap(rows + "Indicator");
    EXPECT_FALSE(game->solver->indicator());
    EXPECT_EQ(engine->preferences().getInt("solver_indicator", 1), 0);
    EXPECT_FALSE(checked("settingsPopupPortrait", "Indicator"));
    EXPECT_EQ(mark(), "");
    // The next start reads them back.
    game->solver = std::make_unique<SolverController>(*game);
    game->readSolverSettings();
    EXPECT_FALSE(game->solver->indicator());
    EXPECT_TRUE(game->solver->winnableDeals());
    EXPECT_TRUE(checked("settingsPopupLandscape", "WinnableDeals"));
    engine->preferences().setInt("winnable_deals", 0);
}

TEST_F(SolverInGameTest, WithTheIndicatorOffNothingIsAskedAndNoThreadStarts) {
    auto held = std::make_shared<HeldSearch>();
    useSearch([held](const solver::Table& t, const solver::Limits& l) { return (*held)(t, l); });
    draw();
    run(1.0);
    EXPECT_EQ(held->started(), 0);
    EXPECT_EQ(mark(), "");
    EXPECT_EQ(game->solver->verdict(), Verdict::unknown);
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readAll(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Scripted flows of tests/data/flows through the real program, each in a folder of its own, with the solver's
// answers taken at the script's waitsolver lines so every run sees the same ones.
class SolverFlowTest : public ::testing::Test {
protected:
    // Runs `script` with `options` in `folder` (kept between runs, like a player's data folder).
    void play(const std::string& script, const std::string& options, const std::string& folder = {}) {
        const fs::path where = dir / (folder.empty() ? script : folder);
        fs::create_directories(where);
        fs::copy_file(fs::path(SOLITAIRE_TEST_DATA_DIR) / "flows" / (script + ".txt"), where / "script.txt",
                      fs::copy_options::overwrite_existing);
        const std::string command = "cd '" + where.string() +
                                    "' && '" SOLITAIRE_BINARY
                                    "' --headless --ads off --data-dir data --script script.txt " +
                                    options + " > out.txt 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << readAll(where / "out.txt");
        last = where;
    }
    json dump(const std::string& name) const { return json::parse(std::ifstream(last / (name + ".json"))); }
    static json element(const json& d, const std::string& path, const std::string& field) {
        for (const json& e : d.at("interface"))
            if (e.at("path") == "Canvas/" + path) return e.at(field);
        return "no element " + path;
    }

    const TempFolder temporary{"solitaire-solver-flows"};
    const fs::path dir = temporary.path;
    fs::path last;
};

TEST_F(SolverFlowTest, WinnableDealsGiveTenProvenDealsInARow) {
    play("solver_winnable_deals", "--seed 1 --winnable-deals on");
    std::set<std::string> codes;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("deal " + std::to_string(i));
        const json d = dump("g" + std::to_string(i));
        const std::string code = d.at("gameCode");
        EXPECT_NE(d.at("toast").at("text"), "No winnable deal was found in time: this one is random");
        codes.insert(code);
        const std::string command = "'" SOLITAIRE_SOLVE_BINARY "' --deal " + code + " --json --limit-ms 20000 > '" +
                                    (last / "solve.json").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(json::parse(std::ifstream(last / "solve.json")).at("verdict"), "won");
    }
    EXPECT_EQ(codes.size(), 10u);
}

TEST_F(SolverFlowTest, TheIndicatorThroughAWonGameEndsWithTheParBesideTheMoves) {
    play("solver_indicator_won", "--seed 1 --solver-indicator on");
    for (const char* name : {"start", "midway", "won"}) {
        SCOPED_TRACE(name);
        const json d = dump(name);
        EXPECT_EQ(d.at("solver").at("verdict"), "won");
        EXPECT_EQ(element(d, "infoLandscape/Winnable", "text"), "\u2713");
    }
    const json start = dump("start"), won = dump("won");
    EXPECT_EQ(won.at("gameState"), "gamewon");
    ASSERT_TRUE(won.at("solver").at("par").is_number());
    // The par is the line found from the deal; the player followed it for 40 moves and then the line found from
    // there, which may take a different length, so the par is the start's line and not the moves played.
    EXPECT_EQ(won.at("solver").at("par"), start.at("solver").at("par"));
    EXPECT_GT(won.at("solver").at("par").get<int>(), 40);
    EXPECT_EQ(element(won, "winPopup/Par", "shown"), true);
    EXPECT_EQ(element(won, "winPopup/Par", "text"),
              "Par: " + std::to_string(won.at("solver").at("par").get<int>()) + " moves");
}

TEST_F(SolverFlowTest, TheIndicatorThroughALostGameNamesTheLosingMoveAndUndoesBeforeIt) {
    play("solver_indicator_lost", "--seed 13 --draw 3 --scoring vegas --solver-indicator on");
    const json start = dump("start"), before = dump("before"), lost = dump("lost"), undone = dump("undone");
    EXPECT_EQ(element(start, "infoLandscape/Winnable", "text"), "\u2713");
    EXPECT_EQ(element(before, "infoLandscape/Winnable", "text"), "\u2713");
    EXPECT_EQ(before.at("currentPopup"), "none");
    EXPECT_EQ(element(lost, "infoLandscape/Winnable", "text"), "\u2717");
    EXPECT_EQ(lost.at("currentPopup"), "nomoremove");
    EXPECT_EQ(lost.at("solver").at("losingMove"), 3);
    EXPECT_EQ(element(lost, "noMoreMovePopup/LostAt", "text"), "The game was lost at move 3");
    EXPECT_EQ(element(lost, "noMoreMovePopup/UndoLosingMove", "shown"), true);
    EXPECT_EQ(undone.at("currentPopup"), "none");
    EXPECT_EQ(undone.at("moveList").size(), 2u);
    EXPECT_EQ(element(undone, "infoLandscape/Winnable", "text"), "\u2713");
}

TEST_F(SolverFlowTest, TheFirstHintIsTheSolversNextMove) {
    // A deal whose winning line opens with a card move rather than touches on the stock.
    play("solver_hint_first", "--seed 3 --solver-indicator on");
    const json next = dump("known").at("solver").at("nextStep");
    const json hint = dump("hint");
    ASSERT_TRUE(hint.at("hintModeOn").get<bool>());
    const json& first = hint.at("hintMoveList").at(0);
    EXPECT_EQ(first.at("foundPile"), next.at("to"));
    ASSERT_TRUE(next.at("card").is_string());
    // "{suit}_{rank}" against the card's identifier, rank + 13 x suit.
    const std::string name = next.at("card");
    const int number = std::stoi(name.substr(2)) + 13 * std::stoi(name.substr(0, 1));
    EXPECT_EQ(first.at("cardList").at(0), (number < 10 ? "0" : "") + std::to_string(number));
}

TEST_F(SolverFlowTest, StreaksGrowWithEachWinAndEndWithADealLeftUnwon) {
    play("solver_streaks", "--seed 1 --winnable-deals on");
    const json won1 = dump("won1"), won2 = dump("won2"), lost = dump("lost");
    EXPECT_EQ(won1.at("streaks"), json({{"current1", 1}, {"best1", 1}, {"current3", 0}, {"best3", 0}}));
    EXPECT_EQ(won2.at("streaks"), json({{"current1", 2}, {"best1", 2}, {"current3", 0}, {"best3", 0}}));
    EXPECT_EQ(lost.at("streaks"), json({{"current1", 0}, {"best1", 2}, {"current3", 0}, {"best3", 0}}));
    EXPECT_EQ(element(lost, "statsPopup/Stats1Card/WinStreak", "text"), "0");
    EXPECT_EQ(element(lost, "statsPopup/Stats1Card/BestWinStreak", "text"), "2");
}

TEST_F(SolverFlowTest, TheDailyDealIsTheDaysOwnAndItsStreakRunsOverConsecutiveDays) {
    struct Day {
        const char* date;
        int daysWon;
        int streak;
        int best;
    };
    // Three days won with a day missed before the third: the run starts again there.
    const Day days[] = {{"2026-12-24", 1, 1, 1}, {"2026-12-25", 2, 2, 2}, {"2026-12-27", 3, 1, 2}};
    std::set<std::string> codes;
    for (const Day& day : days) {
        SCOPED_TRACE(day.date);
        play("solver_daily_deal", std::string("--seed 1 --date ") + day.date, "player");
        const json dealt = dump("dealt"), won = dump("won");
        EXPECT_EQ(dealt.at("daily").at("inPlay"), day.date);
        codes.insert(dealt.at("gameCode").get<std::string>());
        EXPECT_EQ(won.at("gameState"), "gamewon");
        EXPECT_EQ(won.at("daily").at("daysWon"), day.daysWon);
        EXPECT_EQ(won.at("daily").at("streak"), day.streak);
        EXPECT_EQ(won.at("daily").at("bestStreak"), day.best);
    }
    EXPECT_EQ(codes.size(), 3u) << "each day has its own deal";
    // The same day on another device (another seed, no history) gets the same deal.
    play("solver_daily_deal", "--seed 99 --date 2026-12-25", "other");
    const json asked = dump("asked");
    EXPECT_EQ(element(asked, "newGamePopup/DailyStats", "text"), "Days played 0 · won 0 · streak 0 (best 0)");
    EXPECT_TRUE(codes.count(dump("dealt").at("gameCode").get<std::string>()));
}

}  // namespace

namespace {

TEST(DailyDealTest, OnlyRealCalendarDaysAreDays) {
    const std::pair<const char*, bool> cases[] = {
        {"2026-12-24", true},   {"2024-02-29", true},  {"2026-02-29", false}, {"2026-13-01", false},
        {"2026-00-10", false},  {"2026-12-32", false}, {"26-12-24", false},   {"2026-1-24", false},
        {"2026-12-24x", false}, {"2026/12/24", false}, {"+026-12-24", false}, {"", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        const auto day = dailyDeal::parseDay(text);
        EXPECT_EQ(day.has_value(), valid);
        if (day) {
            EXPECT_EQ(dailyDeal::dayText(*day), text);
        }
    }
}

TEST(DailyDealTest, TheRunOfDaysWonCountsEachDayOnceAndOnlyConsecutiveDays) {
    const std::string file = testDataDir() + "-daily.json";
    engine::PreferenceStore store(file);
    DailyRecord record;
    record.read(store);
    struct Step {
        const char* day;
        bool won;
        int daysPlayed, daysWon, streak, best;
    };
    const Step steps[] = {
        {"2026-12-30", true, 1, 1, 1, 1},  {"2026-12-30", true, 1, 1, 1, 1},  // the same day again
        {"2026-12-31", true, 2, 2, 2, 2},  {"2027-01-01", true, 3, 3, 3, 3},  // over the year's end
        {"2027-01-02", false, 4, 3, 3, 3}, {"2027-01-03", true, 5, 4, 1, 3},  // a day played, not won
        {"2027-02-28", true, 6, 5, 1, 3},  {"2027-03-01", true, 7, 6, 2, 3},  // over a short month's end
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        record.played(store, s.day);
        if (s.won) record.won(store, s.day);
        EXPECT_EQ(record.daysPlayed(), s.daysPlayed);
        EXPECT_EQ(record.daysWon(), s.daysWon);
        EXPECT_EQ(record.streakOn(s.day), s.streak);
        EXPECT_EQ(record.bestStreak(), s.best);
    }
    EXPECT_EQ(record.streakOn("2027-03-02"), 2) << "the run still stands the next day";
    EXPECT_EQ(record.streakOn("2027-03-03"), 0) << "a day missed ends it";
    DailyRecord again;
    again.read(store);
    EXPECT_EQ(again.daysWon(), 6);
    EXPECT_EQ(again.bestStreak(), 3);
    std::filesystem::remove(file);
}

TEST(DailyDealTest, AStoredRecordPlayCannotReachReadsWithinBounds) {
    const std::string file = testDataDir() + "-daily-bad.json";
    engine::PreferenceStore store(file);
    store.setInt("daily_days_played", 2);
    store.setInt("daily_days_won", 9);
    store.setInt("daily_streak", -4);
    store.setInt("daily_best_streak", 50);
    store.setString("daily_last_won", "yesterday");
    DailyRecord record;
    record.read(store);
    EXPECT_EQ(record.daysPlayed(), 2);
    EXPECT_EQ(record.daysWon(), 2);
    EXPECT_EQ(record.bestStreak(), 2);
    EXPECT_EQ(record.lastWon(), "");
    std::filesystem::remove(file);
}

}  // namespace
