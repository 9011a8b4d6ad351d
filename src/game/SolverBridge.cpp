/*
 * Translates between the game's cards and piles and the solver's tables, card ids and target
 * numbers. A table is made either by replaying a deal from its game code or by reading the piles
 * as they lie, and input that fails the checks ends in std::invalid_argument instead of a table.
 * The name functions go the other way, from solver numbers to the game's object names.
 */
#include "game/SolverBridge.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "cards/GameRandom.h"
#include "game/GameScript.h"

namespace SolverBridge {

namespace {

solver::CardId idOf(const Card& card) {
    return solver::cardOf(static_cast<int>(card.suit), static_cast<int>(card.rang));
}

}  // namespace

solver::Table tableForDeal(const std::string& gameCode, int draw, bool vegas) {
    const std::string problem = GameScript::validateGameCode(gameCode);
    if (!problem.empty()) throw std::invalid_argument("Bad game code: " + problem);
    if (draw != 1 && draw != 3) throw std::invalid_argument("the draw must be 1 or 3 cards");
    std::vector<solver::CardId> stock;
    // Two digits stand for one card, counted from 1, so "07" becomes id 6. The last pair of the
    // code ends at the back of the vector, which is the top of the stock.
    for (std::size_t i = 0; i < gameCode.size(); i += 2)
        stock.push_back(static_cast<solver::CardId>(std::stoi(gameCode.substr(i, 2)) - 1));
    solver::Table table;
    // The deal fills the piles one after the other from the top of the stock and turns up each pile's top card.
    for (int i = 0; i < solver::columnCount; ++i) {
        // Column i takes i + 1 cards, so seven columns use 28 and leave 24 of 52 in the stock.
        for (int j = 0; j <= i; ++j) {
            table.columns[i].push_back({stock.back(), false});
            stock.pop_back();
        }
        table.columns[i].back().faceUp = true;
    }
    table.stock = stock;
    table.draw = draw;
    // Under Vegas scoring draw 3 gives 2 and draw 1 gives 0; -1 stands for no limit.
    table.redeals = vegas ? draw - 1 : -1;
    return table;
}

std::string dealCodeForSeed(std::uint64_t seed) {
    std::vector<std::string> ids;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            ids.push_back(Card::identifierOf(static_cast<Card::Suit>(s), static_cast<Card::Rang>(r)));
    // The shuffle starts from a fixed order, suit by suit and ace to king, so the code depends on
    // the seed alone. Changing that order would change the deal of each seed.
    GameRandom random(seed);
    random.shuffle(ids);
    std::string code;
    for (const std::string& id : ids) code += id;
    return code;
}

solver::Table tableOf(const GameScript& game) {
    solver::Table table;
    for (int i = 0; i < solver::columnCount; ++i)
        for (const Card* card : game.tablePile[i]->cards) table.columns[i].push_back({idOf(*card), card->isVisible()});
    for (const Card* card : game.deckPile->cards) table.stock.push_back(idOf(*card));
    for (const Card* card : game.wastePile->cards) table.waste.push_back(idOf(*card));
    for (int s = 0; s < solver::suitCount; ++s) {
        const auto& cards = game.suitPile[s]->cards;
        // The solver's table keeps just a count per foundation, so the card at index i must be
        // rank i + 1 of suit s for that count to describe the pile.
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (idOf(*cards[i]) != solver::cardOf(s, static_cast<int>(i) + 1))
                throw std::invalid_argument("a foundation is not built up from the ace in its own suit");
        table.foundations[s] = static_cast<int>(cards.size());
    }
    table.draw = game.cardsToDraw;
    // A negative vegasWaste is raised to 0, because -1 would be read as unlimited turn-overs.
    table.redeals = game.vegasScoring ? std::max(game.vegasWaste, 0) : -1;
    table.foundationMovesBack = game.redrawAllowed;
    const std::string problem = table.problem();
    if (!problem.empty()) throw std::invalid_argument("The table cannot be solved: " + problem);
    return table;
}

std::string cardName(solver::CardId card) {
    return Card::objectNameOf(static_cast<Card::Suit>(solver::suitOf(card)),
                              static_cast<Card::Rang>(solver::rankOf(card)));
}

std::string targetName(int target) {
    static const char* const foundations[] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    // Foundation targets follow the columns: with seven columns, target 7 is "PileDiamond" and
    // target 0 is "PileTable1".
    if (solver::isFoundationTarget(target)) return foundations[target - solver::columnCount];
    return "PileTable" + std::to_string(target + 1);
}

}  // namespace SolverBridge
