// The player's view of a table: what can be said of it when only the cards the player has seen are known (see
// Unseen), unlike the thoughtful search, which knows every card.
//
// Exact where it can be. When the unseen cards cannot change the play (none, one, or only the stock's order
// drawing one with no limit on turn-overs), the answer is the thoughtful search's. When every arrangement of
// the unseen cards has been searched (there are no more than the samples asked for), none won is a loss whatever
// they are, and all won is a win once one way to play is proven to win them all (see WinProof). Otherwise it is
// an estimate: arrangements drawn at random from a seed, each searched with every card known, the share of them
// that can be won with its 95 % interval, and the first move that leaves the most of them winnable. That share
// is what someone who could see every card would win, an upper bound on what the player can: a line for one
// arrangement may need a card's place before the player has seen it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "solver/Share.h"
#include "solver/Solver.h"

namespace solver {

struct PlayerLimits {
    // Arrangements to search at most (1 or more). When there are no more than this many in all, each is
    // searched once and the share is exact.
    int samples = 100;
    // Where the random arrangements come from: limited by positions (not time), a seed gives the same answer on
    // every run and with any number of threads.
    std::uint64_t seed = 1;
    // Each search's limits; its cancel flag is not read (see `cancel`).
    Limits search{.nodes = 100'000};
    // Wall-clock time of the whole answer; 0 for no limit. What was still being searched then is not counted.
    double milliseconds = 0;
    // Set from another thread to stop the answer: each search looks at it as often as at its own limits.
    const std::atomic<bool>* cancel = nullptr;
    // Searches run at once, each with a solver of its own.
    int threads = 1;
    // How many of the commonest first actions of winning lines are tried on every winnable arrangement.
    int firstMovesTried = 4;
};

struct FirstMove {
    Step step;
    // Arrangements still winnable once it is played, of those searched.
    int wins = 0;
    Share share;
};

struct PlayerResult {
    // won: won whatever the unseen cards are; lost: no arrangement of them can be won; unknown: see `share`.
    Verdict verdict = Verdict::unknown;
    // Whether every arrangement was searched, so that the counts are exact.
    bool exhaustive = false;
    int unseen = 0;
    // Arrangements of the unseen cards that can play differently (see Unseen::arrangements).
    double arrangements = 1;
    // Arrangements searched, and how their searches ended.
    int searched = 0;
    int won = 0, lost = 0, unknown = 0;
    Share share;
    // The move to make first, when any arrangement was won.
    std::optional<FirstMove> firstMove;
    // With no unseen card on a won table: every action to the won table.
    std::vector<Step> line;
    // The cancel flag or the time limit cut the answer short.
    bool stopped = false;
    std::uint64_t nodes = 0;
    double milliseconds = 0;
};

// One answer at a time; keeps its solvers' memory between answers. `table` must have no problem().
class PlayerView {
public:
    // `stockSeen`: the talon has been turned over at least once, so the player has seen every card in the stock.
    PlayerResult answer(const Table& table, bool stockSeen, const PlayerLimits& limits = {});

private:
    std::vector<std::unique_ptr<Solver>> solvers_;
};

}  // namespace solver
