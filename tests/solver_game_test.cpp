// The solver in the game: its worker thread never holds up a frame, and what it learns shows at the table (the
// "still winnable?" mark, the solver's move first among the hints, a proven loss with the move that lost it).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "dialog_fixture.h"
#include "engine/ui/Text.h"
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
    if (answers[0].result.verdict == Verdict::won) EXPECT_FALSE(answers[0].result.line.empty());
    else EXPECT_EQ(answers[0].result.verdict, Verdict::unknown) << "the first deal of seed 1 is winnable";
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
