/*
 * Links the running game to a background solver. Each frame takes finished answers and compares
 * the table in play with the last one read; a new table gets a reading, stored by the length of
 * the undo list, and a position search if it has none yet. Separate deal searches, matched to
 * their answers by id, find the next winnable deal, the par of the deal in play and the daily
 * deal. Answers can start further searches, either to locate the move that lost the game or to try
 * another candidate. The public calls share the readings, the par and the list of open deal
 * searches without locks, so they belong on one thread.
 */
#include "game/SolverController.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "cards/Pile.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/DailyDeal.h"
#include "game/GameScript.h"
#include "game/SolverBridge.h"

namespace {

// A search of the position in play: long enough for most positions, short enough that an unknown answer is not
// a long wait. Scripted runs count positions only, so their answers do not depend on the machine's speed.
constexpr std::uint64_t positionNodes = 400'000;
constexpr double positionMilliseconds = 3000;
// One candidate of the winnable-deal search; a candidate the solver cannot settle this quickly is passed over.
constexpr std::uint64_t dealNodes = 200'000;
constexpr double dealMilliseconds = 1000;
// One candidate of the daily deal: positions only, on every device, so every player gets the same deal.
constexpr std::uint64_t dailyNodes = 200'000;
// The day's candidates tried before the search gives up (each is won about three times in four).
constexpr int dailyCandidates = 200;
// Memory of the visited table of each search.
constexpr std::size_t tableBytes = std::size_t{64} << 20;

// The info block's mark: a check while a winning line is known, a cross once the position is proven lost.
const char* markOf(solver::Verdict verdict) {
    switch (verdict) {
    case solver::Verdict::won: return "\u2713";
    case solver::Verdict::lost: return "\u2717";
    case solver::Verdict::unknown: break;
    }
    return "";
}

// The seeds the winnable-deal search tries: a fixed sequence from the deal in play, so runs repeat.
std::uint64_t mix(std::uint64_t x) {
    // The step of SplitMix64; the sums and products are meant to wrap at 64 bits. lookForNextDeal
    // feeds each result back in to get the next seed.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Folds in one byte at a time by xor and multiplication, in the manner of FNV-1a, wrapping at 64
// bits. Reading the bytes as unsigned keeps the result the same whether or not char is signed.
std::uint64_t hashOf(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace

SolverController::SolverController(GameScript& game, WorkerFactory factory)
    : game_(game), factory_(std::move(factory)) {}

SolverController::~SolverController() = default;

// Creates the worker, and with it the thread, on first use. Code that merely wants to cancel tests
// worker_ instead, so that it does not start a thread for nothing.
SolverWorker& SolverController::worker() {
    if (!worker_) worker_ = factory_ ? factory_() : std::make_unique<SolverWorker>();
    return *worker_;
}

solver::Limits SolverController::limits(std::uint64_t nodes, double milliseconds) const {
    solver::Limits limits;
    limits.nodes = nodes;
    // Zero leaves out the time limit, so a scripted run stops on the node count.
    limits.milliseconds = deterministic_ ? 0 : milliseconds;
    limits.tableBytes = tableBytes;
    return limits;
}

solver::Limits SolverController::positionLimits() const { return limits(positionNodes, positionMilliseconds); }

solver::Limits SolverController::dealLimits() const { return limits(dealNodes, dealMilliseconds); }

void SolverController::setIndicator(bool on) {
    if (on == indicator_) return;
    indicator_ = on;
    if (!on) {
        if (worker_) worker_->cancel(SolverWorker::Kind::position);
        // An answer that was finished before the cancel may still wait in the worker; with the id
        // cleared, answered() turns it away. The readings stay, so switching the indicator on
        // again can reuse them.
        positionRequest_ = 0;
        haveCurrent_ = false;
    }
    showVerdict();
    // The position in play is asked about before the deal's par, so that its search is queued first.
    if (on) watchPosition();
    dealt();
}

void SolverController::setWinnableDeals(bool on) {
    if (on == winnableDeals_) return;
    winnableDeals_ = on;
    if (on) {
        dealt();
        lookForNextDeal();
        return;
    }
    readyDeal_.reset();
    std::erase_if(dealSearches_, [](const DealSearch& s) { return s.purpose == DealSearch::Purpose::nextDeal; });
    // Cancelling works on the whole kind, so it must wait until no par or daily search is open.
    // Otherwise the abandoned search runs to its end, and its answer finds no entry in
    // dealSearches_ and is ignored.
    if (worker_ && dealSearches_.empty()) worker_->cancel(SolverWorker::Kind::deal);
}

// The worker hands over its answers as a separate vector, so answered() may post new searches
// while this loop runs.
void SolverController::takeAnswers() {
    if (worker_)
        for (const SolverWorker::Answer& answer : worker_->takeAnswers()) answered(answer);
}

void SolverController::frame() {
    // A scripted run takes the answers only when its script waits for them, so they reach the same frame
    // however fast the worker was.
    if (!deterministic_) takeAnswers();
    // The waiting deal was proven for one draw and scoring. Once the player picks other rules for
    // the next game the proof no longer applies, and a new search starts.
    if (winnableDeals_ && readyDeal_ &&
        (readyDeal_->draw != game_.cardsToDrawNext || readyDeal_->vegas != game_.vegasScoringNext)) {
        readyDeal_.reset();
        lookForNextDeal();
    }
    watchPosition();
}

void SolverController::watchPosition() {
    // With fewer than 52 cards in the piles the table is not complete, and reading it would record
    // a position that play never reaches.
    if (!watching() || !tableWhole()) return;
    if (game_.gameState != GameState::playing || game_.distributing || game_.autoCompleting) return;
    solver::Table table;
    try {
        table = SolverBridge::tableOf(game_);
    } catch (const std::invalid_argument&) {
        // A table the bridge rejects gets no reading; the check is repeated on the next frame.
        return;
    }
    if (!haveCurrent_ || current_ >= readings_.size() || readings_[current_].table != table)
        positionChanged(std::move(table));
    // Tested on each frame, not just when the position changes, so a loss found while another
    // popup or the hint mode is open is still announced afterwards.
    if (verdict() == solver::Verdict::lost) openNoMoreMovesOnLoss();
}

bool SolverController::tableWhole() const {
    std::size_t cards = 0;
    for (const auto& pile : game_.pileList) cards += static_cast<std::size_t>(pile->count());
    return cards == 52;
}

// Files the table under the number of records in the undo list and makes that reading the current
// one. Going back from 4 records to 3 finds readings_[3] with the same table, keeps its verdict
// and line, and cuts off readings_[4].
void SolverController::positionChanged(solver::Table table) {
    positionRequest_ = 0;
    const std::size_t index = game_.moveList.size();
    if (index < readings_.size() && readings_[index].table == table) {
        // Back on a position seen before (an undo): what was learnt of it still holds.
        readings_.resize(index + 1);
    } else {
        // The readings after this record count were undone; a gap stands for moves made while nothing watched.
        readings_.resize(std::min(readings_.size(), index));
        // Growing fills the gap with empty readings: with 2 readings and 5 records, slots 2 to 4
        // have no table and the verdict unknown, which askAbout and the losing-move search take
        // into account.
        readings_.resize(index + 1);
        readings_[index] = Reading{std::move(table), solver::Verdict::unknown, {}, game_.move, false};
    }
    current_ = index;
    haveCurrent_ = true;
    // Coming back to a lost position later may open the popup again.
    lossShownFor_.reset();
    showVerdict();
    // A searched reading is not asked about again, even if its verdict stayed unknown. The search
    // still running belongs to another position and is stopped.
    if (readings_[index].searched) worker().cancel(SolverWorker::Kind::position);
    else askAbout(index);
}

void SolverController::askAbout(std::size_t index) {
    if (!readings_[index].table) return;
    // Whatever position search was asked before is not wanted any more.
    positionRequest_ = worker().replace(SolverWorker::Kind::position, *readings_[index].table, positionLimits());
    // The answer carries an id but no index, so the index is kept beside it. It can differ from
    // current_ when an earlier position is searched to find the losing move.
    positionRequestIndex_ = index;
}

void SolverController::answered(const SolverWorker::Answer& answer) {
    if (answer.kind == SolverWorker::Kind::position) {
        // Drops an answer to a request that has since been replaced or given up.
        if (answer.id != positionRequest_ || positionRequestIndex_ >= readings_.size()) return;
        positionRequest_ = 0;
        positionAnswered(positionRequestIndex_, answer.result);
        return;
    }
    for (auto it = dealSearches_.begin(); it != dealSearches_.end(); ++it) {
        if (it->id != answer.id) continue;
        // Copied and erased before it is handled, because dealAnswered may add to dealSearches_,
        // which would invalidate the iterator and any reference into it.
        const DealSearch search = *it;
        dealSearches_.erase(it);
        dealAnswered(search, answer.result);
        return;
    }
}

void SolverController::positionAnswered(std::size_t index, const solver::Result& result) {
    Reading& reading = readings_[index];
    // Set for an unknown verdict too, so a position that ran into the limits is not searched again
    // on each visit.
    reading.searched = true;
    reading.verdict = result.verdict;
    reading.line = result.line;
    // Reading 0 is the deal before any recorded move, so the length of its winning line is the
    // par, unless one is known already.
    if (index == 0 && result.verdict == solver::Verdict::won && !par_) {
        par_ = static_cast<int>(result.line.size());
        game_.showSolverTexts();
    }
    if (index == current_) showVerdict();
    // Once the current position is lost, the gap back to the last won one is searched step by
    // step; each answer leads here again until nothing is left to ask.
    if (const auto next = unsearchedBeforeLoss()) askAbout(*next);
    game_.showSolverTexts();
}

// With reading 2 won, 5 lost and current, and 3 and 4 unsearched, this gives 3. If 3 turns out
// won, 4 is next; if 3 is lost, the losing move is already pinned down and the result is empty.
// Readings without a table are passed over, as there is nothing to search.
std::optional<std::size_t> SolverController::unsearchedBeforeLoss() const {
    if (!haveCurrent_ || readings_[current_].verdict != solver::Verdict::lost) return std::nullopt;
    std::optional<std::size_t> lastWon;
    for (std::size_t i = 0; i < current_; ++i)
        if (readings_[i].verdict == solver::Verdict::won) lastWon = i;
    if (!lastWon) return std::nullopt;
    for (std::size_t i = *lastWon + 1; i < current_; ++i) {
        if (readings_[i].verdict == solver::Verdict::lost) return std::nullopt;
        if (!readings_[i].searched && readings_[i].table) return i;
    }
    return std::nullopt;
}

// Walks back from the current loss to the nearest won reading directly followed by a lost one. For
// won, won, lost, lost with the last one current, it returns 1: one record stood before the losing
// move. An unknown reading on the way ends the walk, since the loss could have happened on either
// side of it.
std::optional<std::size_t> SolverController::recordsBeforeLosingMove() const {
    if (!haveCurrent_ || readings_[current_].verdict != solver::Verdict::lost) return std::nullopt;
    for (std::size_t i = current_; i > 0; --i) {
        const Reading& before = readings_[i - 1];
        if (before.verdict == solver::Verdict::won && readings_[i].verdict == solver::Verdict::lost) return i - 1;
        if (before.verdict == solver::Verdict::unknown) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> SolverController::losingMove() const {
    const auto before = recordsBeforeLosingMove();
    if (!before) return std::nullopt;
    // The reading after the last won one is the position the losing move led to, so its move
    // counter already includes that move.
    return readings_[*before + 1].move;
}

solver::Verdict SolverController::verdict() const {
    if (!watching() || !haveCurrent_ || current_ >= readings_.size()) return solver::Verdict::unknown;
    return readings_[current_].verdict;
}

// The pointer goes into readings_ and holds only until the readings change, so callers should not
// keep it past the next frame or deal.
const solver::Step* SolverController::nextStep() const {
    if (verdict() != solver::Verdict::won || readings_[current_].line.empty()) return nullptr;
    return &readings_[current_].line.front();
}

void SolverController::openNoMoreMovesOnLoss() {
    if (!indicator_ || lossShownFor_ == current_) return;
    if (game_.currentPopup != GameScript::Popup::none || game_.hintModeOn) return;
    // Noted only when the popup really opens. While another popup or the hint mode blocks it, the
    // early return leaves the loss unmarked and a later frame tries again.
    lossShownFor_ = current_;
    game_.showNoMoreMovePopup();
}

void SolverController::showVerdict() {
    const std::string mark = indicator_ ? markOf(verdict()) : "";
    // showVerdict is called freely after each change of state; the scene is searched and its texts
    // set only when the mark differs from the last one shown.
    if (mark == shownVerdict_) return;
    shownVerdict_ = mark;
    for (engine::SceneObject* info : {game_.infoLandscape, game_.infoPortrait}) {
        engine::SceneObject* shown = info ? info->find("Winnable") : nullptr;
        if (auto* text = shown ? shown->getComponent<engine::ui::Text>() : nullptr) text->setText(mark);
    }
}

// Open deal searches go on, as the next deal and the daily deal do not depend on the table. A par
// answer for the old deal is turned away in dealAnswered, where its code no longer matches.
void SolverController::dealStarting() {
    if (worker_) worker_->cancel(SolverWorker::Kind::position);
    positionRequest_ = 0;
    readings_.clear();
    haveCurrent_ = false;
    lossShownFor_.reset();
    par_.reset();
    showVerdict();
}

// A par that is already known ends it here, as does a code that is not 104 characters long, two
// for each of 52 cards.
void SolverController::dealt() {
    // The indicator's search of the first position may give it sooner, but the player's first move cancels that.
    if (!optionsOn() || par_ || game_.gameCode.size() != 104) return;
    askPar(game_.gameCode, game_.cardsToDraw, game_.vegasScoring);
}

void SolverController::leaving() {
    if (!worker_) return;
    worker_->cancel(SolverWorker::Kind::position);
    positionRequest_ = 0;
    if (haveCurrent_) {
        // With the search mark and haveCurrent_ cleared, the next watched frame treats the
        // unchanged table as a new position and asks about it again.
        readings_[current_].searched = false;
        haveCurrent_ = false;
    }
}

std::optional<std::string> SolverController::takeWinnableDeal(int draw, bool vegas) {
    if (!winnableDeals_) return std::nullopt;
    std::optional<std::string> code;
    if (readyDeal_ && readyDeal_->draw == draw && readyDeal_->vegas == vegas) {
        code = readyDeal_->code;
        // The proof's line is also the par of this deal, so no separate par search is needed.
        par_ = readyDeal_->lineLength;
    }
    // The waiting deal and any open nextDeal search must be gone before lookForNextDeal is called,
    // because it does nothing while either exists.
    readyDeal_.reset();
    std::erase_if(dealSearches_, [](const DealSearch& s) { return s.purpose == DealSearch::Purpose::nextDeal; });
    if (worker_ && dealSearches_.empty()) worker_->cancel(SolverWorker::Kind::deal);
    lookForNextDeal();
    return code;
}

// Keeps one candidate in work at a time. A candidate that is not won leads back here from
// dealAnswered, which posts the next.
void SolverController::lookForNextDeal() {
    if (!winnableDeals_ || readyDeal_) return;
    for (const DealSearch& s : dealSearches_)
        if (s.purpose == DealSearch::Purpose::nextDeal) return;
    // Zero means that no sequence has begun, so the lowest bit is set to keep the starting value
    // from being zero.
    if (nextCandidate_ == 0) nextCandidate_ = hashOf(game_.gameCode) | 1;
    nextCandidate_ = mix(nextCandidate_);
    // The purpose keeps its default, nextDeal.
    DealSearch search;
    search.code = SolverBridge::dealCodeForSeed(nextCandidate_);
    search.draw = game_.cardsToDrawNext;
    search.vegas = game_.vegasScoringNext;
    search.id = worker().post(SolverWorker::Kind::deal,
                              SolverBridge::tableForDeal(search.code, search.draw, search.vegas), dealLimits());
    dealSearches_.push_back(std::move(search));
}

void SolverController::askPar(const std::string& gameCode, int draw, bool vegas) {
    DealSearch search;
    search.code = gameCode;
    search.draw = draw;
    search.vegas = vegas;
    search.purpose = DealSearch::Purpose::par;
    // A bad code or draw makes tableForDeal throw before anything is queued, and dealSearches_ is
    // left as it was.
    search.id = worker().post(SolverWorker::Kind::deal, SolverBridge::tableForDeal(gameCode, draw, vegas),
                              dealLimits());
    dealSearches_.push_back(std::move(search));
}

void SolverController::dealAnswered(const DealSearch& search, const solver::Result& result) {
    if (search.purpose == DealSearch::Purpose::daily) {
        dailyAnswered(search, result);
        return;
    }
    if (search.purpose == DealSearch::Purpose::par) {
        // A new deal may have begun during the search, so the par is taken only if the code is
        // still the one in play. A deal not proven won gets no par from here.
        if (search.code == game_.gameCode && result.verdict == solver::Verdict::won) {
            par_ = static_cast<int>(result.line.size());
            game_.showSolverTexts();
        }
        return;
    }
    // The rules for the next game may have changed since the candidate was posted. A deal won
    // under the old ones is discarded like a lost or unknown one, and the search moves on.
    const bool rulesStill = search.draw == game_.cardsToDrawNext && search.vegas == game_.vegasScoringNext;
    if (result.verdict == solver::Verdict::won && rulesStill) {
        readyDeal_ = search;
        readyDeal_->lineLength = static_cast<int>(result.line.size());
        return;
    }
    lookForNextDeal();
}

bool SolverController::settle(std::chrono::milliseconds limit) {
    if (!worker_) return true;
    const bool idle = worker_->waitUntilIdle(limit);
    // Called directly because frame() leaves the answers alone in scripted runs. The frame after
    // it then reads the position and may post more work, which the loop waits for; the limit
    // applies to each wait separately.
    takeAnswers();
    frame();
    // Answers can ask for more (the losing move's search, the next candidate deal); settle those too.
    while (idle && worker_->busy()) {
        if (!worker_->waitUntilIdle(limit)) return false;
        takeAnswers();
        frame();
    }
    return idle;
}

// Values that are not known are written as null instead of being left out, so the keys under
// "solver" stay the same.
void SolverController::addState(nlohmann::json& state) const {
    nlohmann::json s;
    s["indicator"] = indicator_;
    s["winnableDeals"] = winnableDeals_;
    s["verdict"] = solver::verdictName(verdict());
    s["mark"] = shownVerdict_;
    if (const solver::Step* step = nextStep())
        s["nextStep"] = step->stock ? nlohmann::json("stock")
                                    : nlohmann::json({{"card", SolverBridge::cardName(step->card)},
                                                      {"to", SolverBridge::targetName(step->to)}});
    else s["nextStep"] = nullptr;
    if (const auto lost = losingMove()) s["losingMove"] = *lost;
    else s["losingMove"] = nullptr;
    if (par_) s["par"] = *par_;
    else s["par"] = nullptr;
    s["nextDealReady"] = readyDeal_.has_value();
    state["solver"] = std::move(s);
}

std::optional<std::string> SolverController::dailyDeal(const std::string& day, int draw, bool vegas) const {
    // A line length of 0 marks a daily deal that is still without proof, so its code is not given
    // out.
    if (daily_ && daily_->day == day && daily_->draw == draw && daily_->vegas == vegas && daily_->lineLength > 0)
        return daily_->code;
    return std::nullopt;
}

void SolverController::dailyDealt() {
    if (daily_ && daily_->lineLength > 0) par_ = daily_->lineLength;
}

void SolverController::askDailyDeal(const std::string& day, int draw, bool vegas) {
    // True for a search that is under way or found, and also after all candidates have failed, so
    // the same day and rules are not searched twice in a row.
    if (daily_ && daily_->day == day && daily_->draw == draw && daily_->vegas == vegas) return;
    const auto date = dailyDeal::parseDay(day);
    if (!date) return;
    std::erase_if(dealSearches_, [](const DealSearch& s) { return s.purpose == DealSearch::Purpose::daily; });
    DealSearch search;
    search.purpose = DealSearch::Purpose::daily;
    search.draw = draw;
    search.vegas = vegas;
    search.day = day;
    // Stored as a copy before the candidate is posted; dailyAnswered compares day, draw and
    // scoring with it to tell whether an answer is still wanted.
    daily_ = search;
    postDailyCandidate(std::move(search));
}

void SolverController::postDailyCandidate(DealSearch search) {
    // Used without a check, because askDailyDeal lets only a day that parses get this far. The
    // candidate number is added to the day's seed, so candidate 0 is the seed itself.
    const auto date = dailyDeal::parseDay(search.day);
    search.code = SolverBridge::dealCodeForSeed(dailyDeal::seedOfDay(*date) +
                                                static_cast<std::uint64_t>(search.candidate));
    // Not taken from limits(), which would add a time limit outside scripted runs; a slow device
    // could then pass over a candidate that a fast one proves.
    solver::Limits limits;
    limits.nodes = dailyNodes;
    limits.tableBytes = tableBytes;
    search.id = worker().post(SolverWorker::Kind::deal,
                              SolverBridge::tableForDeal(search.code, search.draw, search.vegas), limits);
    dealSearches_.push_back(std::move(search));
}

void SolverController::dailyAnswered(const DealSearch& search, const solver::Result& result) {
    if (!daily_ || daily_->day != search.day || daily_->draw != search.draw || daily_->vegas != search.vegas) return;
    if (result.verdict == solver::Verdict::won) {
        daily_ = search;
        // At least 1, since a length of 0 would read as not found.
        daily_->lineLength = std::max(1, static_cast<int>(result.line.size()));
        if (dailyDealFound) dailyDealFound();
        return;
    }
    // Candidates count from 0, so with 200 of them the search ends after number 199.
    if (search.candidate + 1 >= dailyCandidates) {
        engine::log::warning("No daily deal proven winnable among the " + std::to_string(dailyCandidates) +
                             " candidates of " + search.day);
        return;
    }
    DealSearch next = search;
    ++next.candidate;
    postDailyCandidate(std::move(next));
}
