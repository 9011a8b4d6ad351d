// The solver in the game: watches the position in play and asks the solver's worker whether it can still be won,
// remembers every answer along the game's moves (for the losing move and undo), and finds winnable deals ahead.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/SolverWorker.h"
#include "solver/Solver.h"

class GameScript;

class SolverController {
public:
    using WorkerFactory = std::function<std::unique_ptr<SolverWorker>()>;

    // What the solver knows of the position in play.
    struct Reading {
        // Empty while the position has not been seen whole (moves made while nothing watched).
        std::optional<solver::Table> table;
        solver::Verdict verdict = solver::Verdict::unknown;
        std::vector<solver::Step> line;
        // The move counter when the position was reached.
        int move = 0;
        bool searched = false;
    };

    // Without a factory the worker runs the game's solver. No worker thread exists until an option needs one.
    explicit SolverController(GameScript& game, WorkerFactory factory = {});
    ~SolverController();
    SolverController(const SolverController&) = delete;
    SolverController& operator=(const SolverController&) = delete;

    // Reads the finished answers and posts the position when it changed; once per frame.
    void frame();
    // The table is being dealt again: whatever was asked about the old deal is dropped.
    void dealStarting();
    // The new deal lies in the stock: its par is asked for when an option of the solver is on.
    void dealt();
    // The application is left: the searches in flight stop (they are asked again on return).
    void leaving();

    // "Still winnable?": the verdict shown in the info block, and the solver's line first in the hints.
    void setIndicator(bool on);
    bool indicator() const { return indicator_; }
    // Winnable deals: the next new deal is one the solver has proven winnable for the next game's rules.
    void setWinnableDeals(bool on);
    bool winnableDeals() const { return winnableDeals_; }
    // Whether the player turned on anything of the solver; the par is shown only then.
    bool optionsOn() const { return indicator_ || winnableDeals_; }
    // Scripted runs: searches limited by positions only, so every run gives the same answers, and answers taken
    // only by settle(), so they arrive in the same frame on every run.
    void setDeterministic(bool on) { deterministic_ = on; }

    // The verdict on the position in play (unknown while it is being searched or nothing watches).
    solver::Verdict verdict() const;
    // The solver's next step from the position in play, while it has a winning line.
    const solver::Step* nextStep() const;
    // The move counter value after the move that lost a won position, once the loss is proven; and how many
    // records stood before that move.
    std::optional<int> losingMove() const;
    std::optional<std::size_t> recordsBeforeLosingMove() const;
    // The length of the solver's line for the deal, once known.
    std::optional<int> par() const { return par_; }

    // Takes the proven deal waiting for the next game, if it matches the next game's rules; otherwise none (the
    // caller shuffles and says so). Starts the search for the one after.
    std::optional<std::string> takeWinnableDeal(int draw, bool vegas);
    // Orders a search of the deal with this code for its par (and, for a daily deal, its proof).
    void askPar(const std::string& gameCode, int draw, bool vegas);

    // The daily deal of `day` ("YYYY-MM-DD") for these rules, once found: the first of the day's candidates the
    // solver proves winnable, searched by positions only so that every device finds the same one.
    std::optional<std::string> dailyDeal(const std::string& day, int draw, bool vegas) const;
    // Starts the search for it unless it is found or being searched; `found` runs when it is found.
    void askDailyDeal(const std::string& day, int draw, bool vegas);
    std::function<void()> dailyDealFound;
    // The daily deal of the day last asked for was dealt: its par is the line that proved it.
    void dailyDealt();

    // For scripted runs: waits, without running frames, until the worker has nothing left to do or `limit` has
    // passed; then takes its answers as a frame would. True when everything asked was answered.
    bool settle(std::chrono::milliseconds limit);
    void addState(nlohmann::json& state) const;

    const std::vector<Reading>& readings() const { return readings_; }

private:
    struct DealSearch {
        // The next new deal, the par of the deal in play, or a candidate for the daily deal.
        enum class Purpose { nextDeal, par, daily };
        std::uint64_t id = 0;
        std::string code;
        int draw = 1;
        bool vegas = false;
        Purpose purpose = Purpose::nextDeal;
        int lineLength = 0;
        // The daily deal's day and which of the day's candidates this is.
        std::string day;
        int candidate = 0;
    };

    SolverWorker& worker();
    void takeAnswers();
    bool watching() const { return indicator_; }
    bool tableWhole() const;
    // Asks about the position in play when it is one the solver has not seen last.
    void watchPosition();
    void positionChanged(solver::Table table);
    void askAbout(std::size_t index);
    void answered(const SolverWorker::Answer& answer);
    void positionAnswered(std::size_t index, const solver::Result& result);
    void dealAnswered(const DealSearch& search, const solver::Result& result);
    void dailyAnswered(const DealSearch& search, const solver::Result& result);
    // Between the last proven-won position and the first proven-lost one after it, the first one not yet searched.
    std::optional<std::size_t> unsearchedBeforeLoss() const;
    void lookForNextDeal();
    void postDailyCandidate(DealSearch search);
    void showVerdict();
    void openNoMoreMovesOnLoss();
    // The limits of one search: positions, and time too except in scripted runs.
    solver::Limits limits(std::uint64_t nodes, double milliseconds) const;
    solver::Limits positionLimits() const;
    solver::Limits dealLimits() const;

    GameScript& game_;
    WorkerFactory factory_;
    std::unique_ptr<SolverWorker> worker_;
    bool indicator_ = false;
    bool winnableDeals_ = false;
    bool deterministic_ = false;
    // One reading per record count of the undo list: readings_[n] is the position after n records.
    std::vector<Reading> readings_;
    std::size_t current_ = 0;
    bool haveCurrent_ = false;
    std::uint64_t positionRequest_ = 0;
    std::size_t positionRequestIndex_ = 0;
    std::optional<std::size_t> lossShownFor_;
    std::optional<int> par_;
    std::vector<DealSearch> dealSearches_;
    // The proven deal kept for the next game, with the rules it was proven for.
    std::optional<DealSearch> readyDeal_;
    std::uint64_t nextCandidate_ = 0;
    std::optional<DealSearch> daily_;
    std::string shownVerdict_;
};
