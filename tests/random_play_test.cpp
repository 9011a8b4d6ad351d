// Long random games played through the operations a finger uses (taps on face-up cards, the stock, undo, hints):
// after every step the table must be a legal table, and undoing everything must give back the deal exactly.
#include <random>

#include "game/Move.h"
#include "rules_fixture.h"

namespace {

constexpr int gamesPerShard = 250;
constexpr int shards = 8;

bool near(float a, float b) { return std::abs(a - b) < 1e-4f; }

// Every problem of the table, empty when it is a legal one.
class TableCheck {
public:
    // `bottomEdge`: the y of the window's lower edge.
    TableCheck(const GameScript& game, float bottomEdge) : game_(game), bottomEdge_(bottomEdge) {}

    std::string problems() {
        out_.str("");
        cardsInExactlyOnePile();
        stock();
        waste();
        for (int i = 0; i < 4; ++i) foundation(i);
        for (const pileTable* pile : game_.tablePile) tableau(*pile);
        return out_.str();
    }

private:
    void fail(const Pile& pile, const std::string& what) { out_ << pile.getPileName() << ": " << what << "; "; }

    void cardsInExactlyOnePile() {
        std::map<const Card*, int> seen;
        for (const auto& pile : game_.pileList)
            for (const Card* c : pile->cards) {
                ++seen[c];
                if (c->pile != pile.get()) fail(*pile, codeOf(*c) + " names another pile");
            }
        for (const auto& c : game_.cardList)
            if (seen[c.get()] != 1) out_ << codeOf(*c) << " lies in " << seen[c.get()] << " piles; ";
    }

    // Each card 0.01 in front of the one below it, the bottom one 0.01 in front of the marker.
    void stacked(const Pile& pile) {
        float z = pile.position().z;
        for (const Card* c : pile.cards) {
            z -= 0.01f;
            if (!near(c->destinationPosition.z, z)) fail(pile, codeOf(*c) + " out of its depth");
            z = c->destinationPosition.z;
        }
    }

    void squared(const Pile& pile, bool faceUp) {
        stacked(pile);
        for (const Card* c : pile.cards) {
            if (c->isVisible() != faceUp) fail(pile, codeOf(*c) + " turned the wrong way");
            if (!near(c->destinationPosition.y, pile.position().y)) fail(pile, codeOf(*c) + " off the pile's row");
        }
    }

    void stock() {
        squared(*game_.deckPile, false);
        for (const Card* c : game_.deckPile->cards)
            if (!near(c->destinationPosition.x, game_.deckPile->position().x))
                fail(*game_.deckPile, codeOf(*c) + " aside");
    }

    void waste() {
        const Pile& waste = *game_.wastePile;
        squared(waste, true);
        const int n = game_.cardsToDraw;
        const int v = game_.nbVisibleCardOnWaste;
        const int count = waste.count();
        if (v < 0 || v > std::min(n, count) || (count > 0 && v == 0)) fail(waste, "fan count " + std::to_string(v));
        const float s = game_.cardWasteXSpace;
        for (int fromTop = 0; fromTop < count; ++fromTop) {
            const Card* c = waste.cards[count - 1 - fromTop];
            const int place = fromTop < v ? n - v + fromTop : n - 1;
            if (!near(c->destinationPosition.x, waste.position().x - s * static_cast<float>(place)))
                fail(waste, codeOf(*c) + " out of the fan");
        }
    }

    void foundation(int suit) {
        const Pile& pile = *game_.suitPile[suit];
        squared(pile, true);
        for (int i = 0; i < pile.count(); ++i) {
            const Card* c = pile.cards[i];
            if (static_cast<int>(c->suit) != suit || static_cast<int>(c->rang) != i + 1)
                fail(pile, codeOf(*c) + " misplaced");
            if (!near(c->destinationPosition.x, pile.position().x)) fail(pile, codeOf(*c) + " aside");
        }
    }

    // The arrangement's steps down from the marker; where they would take the last card past the window's lower
    // edge, the same steps shrunk evenly so that it ends exactly on that edge.
    void tableau(const Pile& pile) {
        stacked(pile);
        std::vector<float> offsets;
        float offset = 0.0f;
        for (const Card* c : pile.cards) {
            offsets.push_back(offset);
            offset += c->isVisible() ? game_.cardVisibleYSpace : game_.cardHideYSpace;
        }
        const float top = pile.position().y;
        const float room = top - TableMetrics::cardHeightLandscape / 2.0f - bottomEdge_;
        const float reach = offsets.empty() ? 0.0f : offsets.back();
        const float scale = reach > room ? room / reach : 1.0f;
        const Card* below = nullptr;
        for (std::size_t i = 0; i < pile.cards.size(); ++i) {
            const Card* c = pile.cards[i];
            // Face-down cards lie under the run, and the run alternates colour and descends.
            const bool inRun = below && below->isVisible();
            if (inRun && (!c->isVisible() || c->isRed() == below->isRed() ||
                          static_cast<int>(c->rang) + 1 != static_cast<int>(below->rang)))
                fail(pile, codeOf(*c) + " breaks the run");
            if (!near(c->destinationPosition.y, top - scale * offsets[i]) ||
                !near(c->destinationPosition.x, pile.position().x))
                fail(pile, codeOf(*c) + " out of the column");
            below = c;
        }
        if (pile.count() > 0 && !pile.lastCard()->isVisible()) fail(pile, "top card face down");
    }

    const GameScript& game_;
    const float bottomEdge_;
    std::ostringstream out_;
};

int hiddenCards(const GameScript& game) {
    int hidden = 0;
    for (const pileTable* pile : game.tablePile)
        for (const Card* c : pile->cards) hidden += c->isVisible() ? 0 : 1;
    return hidden;
}

}  // namespace

class RandomPlayTest : public RulesTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {}

    // A face-up card a finger could touch: anywhere in a face-up run, the waste's top, a foundation's top.
    Card* randomTouchableCard() {
        std::vector<Card*> cards;
        for (const pileTable* pile : game->tablePile)
            for (Card* c : pile->cards)
                if (c->isVisible()) cards.push_back(c);
        if (Card* top = game->wastePile->lastCard()) cards.push_back(top);
        for (const pileSuit* pile : game->suitPile)
            if (Card* top = pile->lastCard()) cards.push_back(top);
        if (cards.empty()) return nullptr;
        return cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(rng)];
    }

    // Each hint is a move the rules allow, and the search says yes exactly when the probe does.
    void checkHints() {
        const TableSnapshot before = TableSnapshot::of(*game);
        game->searchHintMoves();
        ASSERT_EQ(TableSnapshot::of(*game), before);
        for (const HintMove& hint : game->hintMoveList) {
            Card& c = *hint.getCard();
            pileDrag& drag = *dragOf(c).dragPile;
            Pile* source = c.getPile();
            drag.setSourcePile(source);
            drag.addCards(source->removeToEnd(&c));
            EXPECT_EQ(drag.cards, hint.cardList);
            EXPECT_TRUE(game->isMoveAllowed(drag, *hint.foundPile))
                << codeOf(c) << " hinted to " << hint.foundPile->getPileName();
            source->addCards(drag.cards);
            drag.Clear();
        }
        if (!game->isAutoCompleteButtonShown()) {
            EXPECT_EQ(game->isMovePossible(), !game->hintMoveList.empty());
        }
        game->hintMoveList.clear();
    }

    // One random action; records made are counted so the move count can be checked.
    void step() {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        const std::size_t records = game->moveList.size();
        const int scoreBefore = game->score;
        if (roll < 50) {
            if (Card* c = randomTouchableCard(); c && tap(*c)) ++cardsPlayed;
        } else if (roll < 78) {
            touchStock();
        } else if (roll < 94) {
            if (!game->moveList.empty()) {
                const Move& last = *game->moveList.back();
                const int taken = game->vegasScoring ? 0 : -last.score;
                game->UndoMove();
                ++undos;
                if (game->score != scoreBefore + taken) floored = true;
            }
        } else {
            checkHints();
        }
        if (game->moveList.size() > records) {
            ++recordsMade;
            if (!game->vegasScoring && game->score != scoreBefore + game->moveList.back()->score) floored = true;
        }
    }

    void expectLegalTable(const std::string& when) {
        const std::string problems = TableCheck(*game, -engine->camera().orthographicSize()).problems();
        ASSERT_TRUE(problems.empty()) << when << ": " << problems;
        ASSERT_EQ(game->nbHiddenCards, hiddenCards(*game)) << when;
    }

    void playOneGame(int gameIndex) {
        game->vegasScoringNext = std::bernoulli_distribution(0.3)(rng);
        game->cardsToDrawNext = std::bernoulli_distribution(0.5)(rng) ? 3 : 1;
        game->resetGame(true);
        // The deal's slide ends before the cards take touches.
        settle();
        const TableSnapshot dealt = TableSnapshot::of(*game);
        recordsMade = undos = 0;
        floored = false;
        const int steps = std::uniform_int_distribution<int>(40, 260)(rng);
        const std::string where = "game " + std::to_string(gameIndex) + " step ";
        for (int i = 0; i < steps; ++i) {
            step();
            expectLegalTable(where + std::to_string(i));
            if (HasFatalFailure()) return;
        }
        while (!game->moveList.empty()) {
            const int scoreBefore = game->score;
            const int taken = game->vegasScoring ? 0 : -game->moveList.back()->score;
            game->UndoMove();
            ++undos;
            if (game->score != scoreBefore + taken) floored = true;
            expectLegalTable(where + "undo");
            if (HasFatalFailure()) return;
        }
        TableSnapshot back = TableSnapshot::of(*game);
        if (game->vegasScoring || floored) back.score = dealt.score;
        ASSERT_EQ(back, dealt) << where << "end: undoing everything gives back the deal";
        if (!game->vegasScoring && !floored) {
            EXPECT_EQ(game->score, 0);
        }
        ASSERT_EQ(game->move, recordsMade + undos) << where << "end";
        ASSERT_EQ(recordsMade, undos);
    }

    std::mt19937_64 rng;
    int recordsMade = 0;
    int undos = 0;
    // Taps that played their cards: the shard really played through the cards' touch handlers.
    int cardsPlayed = 0;
    // The standard score met its floor of 0 on the way, so it need not come back to 0.
    bool floored = false;
};

TEST_P(RandomPlayTest, EveryStepLeavesALegalTableAndUndoGivesBackTheDeal) {
    const int shard = GetParam();
    rng.seed(static_cast<std::uint64_t>(shard) * 7919u + 1u);
    startGame(1280, 720, static_cast<std::uint64_t>(shard) + 100u);
    settle();
    for (int g = 0; g < gamesPerShard; ++g) {
        playOneGame(shard * gamesPerShard + g);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(cardsPlayed, gamesPerShard);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomPlayTest, ::testing::Range(0, shards));
