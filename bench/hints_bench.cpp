// Cost of the hint search: the no-more-moves probe (isMovePossible) and the full listing search of hint mode,
// over positions reached by random legal play and over constructed positions where many foundation cards can
// come back onto tableau piles that fit them. Prints median, 99.9th percentile and worst case in microseconds.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardTouch.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/Move.h"

namespace {

// Times a real game's two move searches on three sets of positions: random play, a full sweep of
// foundation heights, and a hill climb towards costly layouts. Play reaches its positions through
// the touch handlers, while the other two clear the piles and place the cards directly. Each
// position is then timed by probeTime and searchTime, and the samples are gathered in Figures. All
// sets share one game, so a position must be built before it is timed or described, and it stays
// on the table until the next one replaces it.
constexpr int playedPositions = 100000;
// Each start is followed by climbSteps mutations, which makes 40 * 400 = 16,000 samples in all.
constexpr int climbStarts = 40;
constexpr int climbSteps = 400;
constexpr int repeats = 3;

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> micros;
    void add(double us) { micros.push_back(us); }
    // Sorts the samples in place, so their order of arrival is lost; needs at least one sample.
    void print(const char* what) {
        std::sort(micros.begin(), micros.end());
        // Of 100,000 samples the 99.9th percentile is the one at index 99,900; the clamp keeps a
        // `q` of 1 inside the vector.
        const auto at = [&](double q) { return micros[std::min(micros.size() - 1, std::size_t(q * micros.size()))]; };
        std::printf("%-44s n=%7zu  median %8.2f  p99.9 %8.2f  worst %9.2f us\n", what, micros.size(), at(0.5),
                    at(0.999), micros.back());
    }
};

// The fastest of a few runs, so that a preempted run does not pass for the position's cost.
template <class Run>
double timeOf(Run run) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return best;
}

class Bench {
public:
    // The null backend means there is no screen, so frames are run without drawing. The engine
    // comes first because the game works on it, and the game gets a fixed seed.
    Bench() {
        const std::string data = (std::filesystem::temp_directory_path() / "solitaire-hints-bench").string();
        engine_ = std::make_unique<engine::Engine>(nullptr, engine::EngineOptions{SOLITAIRE_ASSET_DIR, data});
        game_ = std::make_unique<GameScript>(*engine_, 2024);
        game_->start();
        settle();
    }

    // Two seconds of frames: the deal's slide ends and the cards take touches.
    void settle() {
        for (int i = 0; i < 120; ++i) engine_->runFrame(1.0 / 60.0, false);
    }

    // Leaves the probe's verdict in lastAnswer_, where played() reads it before the next probe
    // overwrites it.
    double probeTime() {
        bool answer = false;
        const double us = timeOf([&] { answer = game_->isMovePossible(); });
        lastAnswer_ = answer;
        return us;
    }
    double searchTime() {
        return timeOf([&] {
            game_->searchHintMoves();
            // Each repeat has to start from an empty list; the clearing is part of the measured
            // time.
            game_->hintMoveList.clear();
        });
    }

    void played() {
        Figures probe, search;
        int foundMoves = 0;
        for (int i = 0; i < playedPositions; ++i) {
            // A fresh deal every 200 actions, the first one at once, gives 500 deals. Frames run
            // only while a deal settles, not between the actions.
            if (i % 200 == 0) newDeal();
            randomAction();
            probe.add(probeTime());
            foundMoves += lastAnswer_ ? 1 : 0;
            search.add(searchTime());
        }
        probe.print("probe, positions of random play");
        search.print("full search, positions of random play");
        std::printf("  (a useful move in %d of %d positions)\n", foundMoves, playedPositions);
    }

    // Every combination of foundation heights, with the seven piles holding, each over a face-down card, the cards
    // that the foundation tops fit on (rank one higher, other colour), highest first, or with every pile empty.
    void systematic() {
        Figures probe, search;
        double worstTime = 0.0;
        std::array<int, 4> worst{};
        std::array<int, 4> h{};
        bool worstEmpty = false;
        // Heights from 0 to 13 for four foundations give 14^4 = 38,416 positions, gone through
        // twice: with filled piles and with empty ones.
        for (const bool empty : {false, true})
            for (h[0] = 0; h[0] <= 13; ++h[0])
                for (h[1] = 0; h[1] <= 13; ++h[1])
                    for (h[2] = 0; h[2] <= 13; ++h[2])
                        for (h[3] = 0; h[3] <= 13; ++h[3]) {
                            buildTargets(h, empty);
                            const double c = probeTime();
                            probe.add(c);
                            search.add(searchTime());
                            if (c > worstTime) {
                                worstTime = c;
                                worst = h;
                                worstEmpty = empty;
                            }
                        }
        probe.print("probe, foundations with fitting piles");
        search.print("full search, foundations with fitting piles");
        // The sweep has left its last position on the table, so the costliest is built again for
        // describe() to print.
        buildTargets(worst, worstEmpty);
        std::printf("  costliest (probe %.2f us):\n", worstTime);
        describe();
    }

    // With `emptyTableau` the piles stay empty, so kings come back onto every one of them.
    void buildTargets(const std::array<int, 4>& h, bool emptyTableau) {
        // Every card is then placed exactly once: on its foundation, on a tableau pile or in the
        // stock.
        for (const auto& pile : game_->pileList) pile->Clear();
        std::vector<Card*> rest;
        std::vector<Card*> targets;
        for (const auto& c : game_->cardList) {
            const int s = static_cast<int>(c->suit);
            const int r = static_cast<int>(c->rang);
            if (r <= h[s]) continue;
            bool fits = false;
            // Suits 0 and 1 share one colour, 2 and 3 the other. With h = {5, 0, 4, 7}, the 6 of
            // suit 2 is a target: it lies above its own foundation's 4 and is one higher than suit
            // 0's 5.
            for (int t = 0; t < 4; ++t)
                if ((t < 2) != (s < 2) && r == h[t] + 1) fits = true;
            (fits ? targets : rest).push_back(c.get());
        }
        // The stable sort keeps equal ranks in the order of cardList, so the same heights lay out
        // the same piles when the worst case is rebuilt.
        std::stable_sort(targets.begin(), targets.end(),
                         [](const Card* a, const Card* b) { return a->rang > b->rang; });
        fillFoundations(h);
        for (int p = 0; p < 7 && !emptyTableau; ++p) {
            // With fewer than seven targets the piles further right stay empty.
            if (p < static_cast<int>(targets.size())) {
                // Once no other cards are left, a target lies in its pile alone.
                if (!rest.empty()) {
                    place(*game_->tablePile[p], rest.back(), false);
                    rest.pop_back();
                }
                place(*game_->tablePile[p], targets[p], true);
            }
        }
        // Piles kept empty send all targets to the stock; otherwise the loop starts after those
        // already laid out.
        for (std::size_t i = emptyTableau ? 0 : 7; i < targets.size(); ++i) rest.push_back(targets[i]);
        for (Card* c : rest) place(*game_->deckPile, c, false);
        // Both are zeroed for each position, so that values from an earlier one do not reach this
        // probe.
        game_->emptySpaceBeforeReverseFoundationCheck = 0;
        game_->kingSpaceBeforeReverseFoundationCheck = 0;
    }

    // Climbs from each random start by keeping mutations that do not make the probe cheaper. The
    // seed fixes the random draws, but which mutations are kept depends on measured times, so two
    // runs may end in different positions.
    void constructed() {
        Figures probe, search;
        std::mt19937_64 rng(99);
        Genome worst;
        double worstTime = 0.0;
        for (int start = 0; start < climbStarts; ++start) {
            Genome g = Genome::random(rng);
            double cost = evaluate(g);
            for (int s = 0; s < climbSteps; ++s) {
                Genome next = g.mutated(rng);
                const double c = evaluate(next);
                probe.add(c);
                // Times the position that evaluate() has just built, so it must come before the
                // next evaluate().
                search.add(searchTime());
                // Equal cost is accepted too, which lets the climb cross stretches where a
                // mutation changes nothing.
                if (c >= cost) {
                    g = next;
                    cost = c;
                }
            }
            if (cost > worstTime) {
                worstTime = cost;
                worst = g;
            }
        }
        probe.print("probe, constructed positions (hill climb)");
        search.print("full search, constructed positions");
        // Called only to put the worst position back on the table; the time printed below is the
        // one from the climb.
        evaluate(worst);
        std::printf("  costliest constructed position (probe %.2f us):\n", worstTime);
        describe();
    }

private:
    // A constructed position: foundation heights, and a seed per tableau pile for its face-down cards and run.
    struct Genome {
        std::array<int, 4> heights{};
        // Seeds stand in for the cards themselves, so a genome always builds the same position.
        // The piles draw from one shared pool, so a new seed for one pile can also change the
        // cards of the piles after it.
        std::array<std::uint64_t, 7> piles{};
        // Seed of the order in which the cards not on the foundations are handed out.
        std::uint64_t pool = 0;
        bool wasteCard = false;
        static Genome random(std::mt19937_64& rng) {
            Genome g;
            // Starts leave out nearly bare and complete foundations; mutations can still reach 0
            // and 13.
            for (int& h : g.heights) h = std::uniform_int_distribution<int>(3, 12)(rng);
            for (auto& p : g.piles) p = rng();
            g.pool = rng();
            g.wasteCard = rng() % 2;
            return g;
        }
        // Changes one thing in a copy, with equal odds: a foundation's height, the pool's order,
        // the waste card or one pile's seed.
        Genome mutated(std::mt19937_64& rng) const {
            Genome g = *this;
            switch (rng() % 4) {
            case 0: {
                int& h = g.heights[rng() % 4];
                // At either end the clamp can leave the height as it was: 13 plus 1 stays 13.
                h = std::clamp(h + (rng() % 2 ? 1 : -1), 0, 13);
                break;
            }
            case 1: g.pool = rng(); break;
            case 2: g.wasteCard = !g.wasteCard; break;
            default: g.piles[rng() % 7] = rng(); break;
            }
            return g;
        }
    };

    // Leaves the built position on the table, for searchTime() and describe() to use.
    double evaluate(const Genome& g) {
        build(g);
        game_->emptySpaceBeforeReverseFoundationCheck = 0;
        game_->kingSpaceBeforeReverseFoundationCheck = 0;
        return probeTime();
    }

    // Removes and returns the first card that fits, or null if none does. The others keep their
    // order, so the shuffled pool still decides which card comes next.
    Card* take(std::vector<Card*>& pool, const std::function<bool(const Card&)>& fits) {
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (fits(*pool[i])) {
                Card* c = pool[i];
                pool.erase(pool.begin() + static_cast<long>(i));
                return c;
            }
        return nullptr;
    }

    // Each foundation from its ace up to the given rank.
    void fillFoundations(const std::array<int, 4>& heights) {
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= heights[s]; ++r) place(*game_->suitPile[s], cardOf(s, r), true);
    }

    // Null for a suit or rank that no card has; fillFoundations passes the result on unchecked, so
    // its heights must stay within 0 to 13.
    Card* cardOf(int suit, int rank) {
        for (const auto& c : game_->cardList)
            if (static_cast<int>(c->suit) == suit && static_cast<int>(c->rang) == rank) return c.get();
        return nullptr;
    }

    Card* takeAny(std::vector<Card*>& pool) {
        return take(pool, [](const Card&) { return true; });
    }

    void place(Pile& pile, Card* c, bool faceUp) {
        // The flip turns a card over from whichever side it shows, so it is made only when that
        // side is wrong. It needs no animation, as no frames run between building and probing.
        if (c->isVisible() != faceUp) c->flipWithoutAnimation();
        pile.addCard(c);
    }

    // Hands the cards out in a fixed order: foundations, tableau piles from left to right, perhaps
    // one waste card, and the remainder to the stock. Changing that order would change what every
    // genome stands for.
    void build(const Genome& g) {
        for (const auto& pile : game_->pileList) pile->Clear();
        std::vector<Card*> pool;
        for (const auto& c : game_->cardList) {
            const int s = static_cast<int>(c->suit);
            if (static_cast<int>(c->rang) <= g.heights[s]) continue;
            pool.push_back(c.get());
        }
        std::mt19937_64 poolRng(g.pool);
        std::shuffle(pool.begin(), pool.end(), poolRng);
        fillFoundations(g.heights);
        for (int p = 0; p < 7; ++p) {
            // A generator for each pile ties its hidden count, run length and kind of run to its
            // own seed alone.
            std::mt19937_64 rng(g.piles[p]);
            Pile& pile = *game_->tablePile[p];
            const int hidden = static_cast<int>(rng() % 3);
            for (int i = 0; i < hidden && !pool.empty(); ++i) place(pile, takeAny(pool), false);
            // The run is chosen from its top down: mostly a card a foundation top fits on, then the cards under it.
            const int runLength = 1 + static_cast<int>(rng() % 4);
            // True four times in five.
            const bool fitting = rng() % 5 != 0;
            // Foundations 0 and 1 are red, so with heights[0] = 7 a black 8 fits.
            auto fitsAFoundation = [&](const Card& x) {
                for (int t = 0; t < 4; ++t)
                    if ((t < 2) != x.isRed() && static_cast<int>(x.rang) == g.heights[t] + 1) return true;
                return false;
            };
            std::vector<Card*> run;
            Card* top = fitting ? take(pool, fitsAFoundation) : nullptr;
            // Taken when no fitting card was wanted or none is left in the pool.
            if (!top) top = takeAny(pool);
            // The pool is used up, so the remaining piles get nothing.
            if (!top) break;
            run.push_back(top);
            for (int i = 1; i < runLength; ++i) {
                const Card* above = run.back();
                // Looks for the card one rank higher and of the other colour: under a black 8 goes
                // a red 9, then a black 10.
                Card* under = take(pool, [&](const Card& x) {
                    return static_cast<int>(x.rang) == static_cast<int>(above->rang) + 1 && x.isRed() != above->isRed();
                });
                if (!under) break;
                run.push_back(under);
            }
            // The run was picked from its top end, but a pile grows from the bottom, so 8, 9, 10
            // is laid as 10, 9, 8.
            for (auto it = run.rbegin(); it != run.rend(); ++it) place(pile, *it, true);
        }
        if (g.wasteCard && !pool.empty()) place(*game_->wastePile, takeAny(pool), true);
        for (Card* c : pool) place(*game_->deckPile, c, false);
    }

    // Prints each pile but the stock, bottom card first, with "-" before a face-down card.
    void describe() {
        for (const auto& pile : game_->pileList) {
            std::string line;
            for (const Card* c : pile->cards) line += std::string(" ") + (c->isVisible() ? "" : "-") + c->stringId;
            if (pile.get() != game_->deckPile) std::printf("    %-12s%s\n", pile->getPileName().c_str(), line.c_str());
        }
    }

    void newDeal() {
        // The rules for the next game are set before resetGame() starts it: one deal in three with
        // Vegas scoring, and half of them drawing three cards.
        game_->vegasScoringNext = rng_() % 3 == 0;
        game_->cardsToDrawNext = rng_() % 2 ? 3 : 1;
        game_->resetGame(true);
        settle();
    }

    void randomAction() {
        // 55 in 100 actions tap a card, 30 touch the stock and 15 undo a move.
        const int roll = static_cast<int>(rng_() % 100);
        if (roll < 55) tapRandomCard();
        else if (roll < 85) touchStock();
        else game_->UndoMove();
    }

    // A finger down and up on the stock's marker, through its own touch handler.
    void touchStock() {
        const engine::Touch touch{};
        engine::TouchHandler& handler = *game_->deckPile->touchHandler();
        handler.touchBegan(touch);
        handler.touchEnded(touch, true);
    }

    // A tap on a face-up card a finger could reach, through the card's own touch handler.
    void tapRandomCard() {
        std::vector<Card*> cards;
        for (const pileTable* pile : game_->tablePile)
            for (Card* c : pile->cards)
                if (c->isVisible()) cards.push_back(c);
        // On the waste and the foundations only the last card counts, and an empty pile adds none.
        if (Card* top = game_->wastePile->lastCard()) cards.push_back(top);
        for (const pileSuit* pile : game_->suitPile)
            if (Card* top = pile->lastCard()) cards.push_back(top);
        if (cards.empty()) return;
        const Card& c = *cards[rng_() % cards.size()];
        // The touch starts and ends at the card's own place on the screen, which makes it a tap
        // and not a drag.
        const engine::Vec3 at = engine_->camera().worldToScreen(c.gameobject->position());
        const engine::Touch touch{{at.x, at.y}};
        c.dragHandler()->touchBegan(touch);
        c.dragHandler()->touchEnded(touch, true);
    }

    // Declared before the game, so that it is destroyed after it.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameScript> game_;
    // A fixed seed of its own for the choice of rules and actions, apart from the game's.
    std::mt19937_64 rng_{7};
    bool lastAnswer_ = false;
};

}  // namespace

int main() {
    Bench bench;
    // The sets after this one deal no new game, so they are timed under the rules drawn for the
    // last deal here.
    bench.played();
    bench.systematic();
    bench.constructed();
    return 0;
}
