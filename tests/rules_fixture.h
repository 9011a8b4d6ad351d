// A started game whose table a test lays out card by card, and taps on its cards through their touch handlers.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/pileDeck.h"
#include "cards/pileDrag.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "game/Move.h"
#include "input/DragCard.h"
#include "table_fixture.h"

// "Ad", "10h", "Qs", "Kc": rank then suit letter.
inline Card& cardByCode(GameScript& game, const std::string& code) {
    static const std::string ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const std::string suits = "dhsc";
    const std::size_t suit = suits.find(code.back());
    const std::string rank = code.substr(0, code.size() - 1);
    for (int r = 1; r <= 13; ++r)
        if (ranks[r] == rank && suit != std::string::npos)
            for (const auto& card : game.cardList)
                if (static_cast<int>(card->rang) == r && static_cast<std::size_t>(card->suit) == suit) return *card;
    throw std::invalid_argument("no card " + code);
}

inline std::string codeOf(const Card& card) {
    static const std::string ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return ranks[static_cast<int>(card.rang)] + "dhsc"[static_cast<int>(card.suit)];
}

// The cards of a pile as codes, face-down ones with a leading "-".
inline std::string codesOf(const Pile& pile) {
    std::string out;
    for (const Card* card : pile.cards)
        out += (out.empty() ? "" : " ") + std::string(card->isVisible() ? "" : "-") + codeOf(*card);
    return out;
}

// Everything an undo must give back: each pile's cards with their faces and resting places, and the counters.
struct TableSnapshot {
    std::vector<std::string> piles;
    int nbVisibleCardOnWaste = 0;
    int nbHiddenCards = 0;
    bool possibleNoMoreMove = false;
    bool noMoreMove = false;
    int score = 0;
    int vegasScore = 0;
    int vegasWaste = 0;

    static TableSnapshot of(const GameScript& game) {
        TableSnapshot t;
        for (const auto& pile : game.pileList) {
            std::ostringstream out;
            out.setf(std::ios::fixed);
            out.precision(4);
            out << pile->getPileName() << ":";
            for (const Card* c : pile->cards)
                out << " " << (c->isVisible() ? "" : "-") << codeOf(*c) << "@" << c->destinationPosition.x << ","
                    << c->destinationPosition.y << "," << c->destinationPosition.z;
            t.piles.push_back(out.str());
        }
        t.nbVisibleCardOnWaste = game.nbVisibleCardOnWaste;
        t.nbHiddenCards = game.nbHiddenCards;
        t.possibleNoMoreMove = game.possibleNoMoreMove;
        t.noMoreMove = game.noMoreMove;
        t.score = game.score;
        t.vegasScore = game.vegasScore;
        t.vegasWaste = game.vegasWaste;
        return t;
    }
    bool operator==(const TableSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TableSnapshot& t) {
    for (const std::string& pile : t.piles) out << pile << "\n";
    return out << "visible " << t.nbVisibleCardOnWaste << " hidden " << t.nbHiddenCards << " flags "
               << t.possibleNoMoreMove << t.noMoreMove << " score " << t.score << " vegas " << t.vegasScore
               << " redeals " << t.vegasWaste;
}

class RulesTest : public TableTest {
protected:
    void SetUp() override { startWith(false, 1); }

    void startWith(bool vegas, int draw, int width = 1280, int height = 720) {
        startGameWith(width, height, [&](GameScript& g) {
            g.vegasScoringNext = vegas;
            g.cardsToDrawNext = draw;
        });
        settle();
    }

    Card& card(const std::string& code) { return cardByCode(*game, code); }

    // Empties every pile, then gives each named pile its cards bottom first ("-" marks a face-down card). The
    // cards not named go to the bottom of the stock face down, or stay off the table when `restOffTable`.
    // Counters follow the table: the hidden cards, a fan of as many waste cards as a draw shows, no records.
    void layout(const std::map<std::string, std::string>& piles, bool restOffTable = false) {
        for (const auto& pile : game->pileList) pile->Clear();
        std::vector<Card*> named;
        for (const auto& [name, tokens] : piles) {
            Pile* pile = game->getPile(name);
            if (!pile) throw std::invalid_argument("no pile " + name);
            std::istringstream in(tokens);
            for (std::string token; in >> token;) {
                const bool down = token[0] == '-';
                Card& c = card(down ? token.substr(1) : token);
                if (std::find(named.begin(), named.end(), &c) != named.end())
                    throw std::invalid_argument("card " + token + " laid out twice");
                if (c.isVisible() == down) c.flipWithoutAnimation();
                pile->addCard(&c);
                named.push_back(&c);
            }
        }
        if (!restOffTable) {
            std::vector<Card*> rest;
            for (const auto& c : game->cardList)
                if (std::find(named.begin(), named.end(), c.get()) == named.end()) {
                    if (c->isVisible()) c->flipWithoutAnimation();
                    rest.push_back(c.get());
                }
            auto& stock = game->deckPile->cards;
            for (Card* c : rest) c->setPile(game->deckPile);
            stock.insert(stock.begin(), rest.begin(), rest.end());
        }
        for (const auto& pile : game->pileList) pile->initDraw();
        game->nbHiddenCards = 0;
        for (const pileTable* t : game->tablePile)
            for (const Card* c : t->cards) game->nbHiddenCards += c->isVisible() ? 0 : 1;
        game->nbVisibleCardOnWaste = std::min(game->wastePile->count(), game->cardsToDraw);
        game->moveList.clear();
        game->hintMoveList.clear();
        game->noMoreMove = game->possibleNoMoreMove = false;
    }

    // A tap on `c` through its touch handler. Returns the pile the card was played to, or none when it stayed.
    Pile* tap(Card& c) {
        const Pile* source = c.getPile();
        tapCard(c);
        return c.getPile() != source ? c.getPile() : nullptr;
    }

    engine::Vec3 wasteAt(float dx) const {
        const engine::Vec3 w = game->wastePile->position();
        return {w.x + dx, w.y, 0.0f};
    }
};
