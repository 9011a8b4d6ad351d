// Resuming the saved game at the scene start: settings and statistics first, then the 52 cards onto their piles,
// the undo records and the counters of the game.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/GameScript.h"
#include "game/MoveDeck.h"
#include "game/MoveFromTo.h"
#include "game/MoveTurnCard.h"
#include "game/MoveTurnDeck.h"
#include "persistence/GameDataFile.h"

namespace {

using persistence::GameData;

// Kept even when the game itself cannot be restored, so a damaged game never costs the statistics.
void takeSettingsAndStatistics(GameScript& g, const GameData& d) {
    g.gameCode = d.gameCode;
    g.isRightHand = d.isRightHand;
    g.soundOn = d.soundOn;
    g.gamesWon1 = d.gamesWon1, g.gamesPlayed1 = d.gamesPlayed1, g.bestScore1 = d.bestScore1;
    g.bestVegasScore1 = d.bestVegasScore1, g.bestMoves1 = d.bestMoves1, g.bestTime1 = d.bestTime1;
    g.gamesWon3 = d.gamesWon3, g.gamesPlayed3 = d.gamesPlayed3, g.bestScore3 = d.bestScore3;
    g.bestVegasScore3 = d.bestVegasScore3, g.bestMoves3 = d.bestMoves3, g.bestTime3 = d.bestTime3;
}

// A set number the game has no pictures for (0 in old files) shows set 1.
int appearanceSet(int saved, int sets) { return saved >= 1 && saved <= sets ? saved : 1; }

void takeAppearance(GameScript& g, const GameData& d) {
    g.backSet = appearanceSet(d.backSet, 18);
    g.cardSet = appearanceSet(d.cardSet, 6);
    g.backgroundSet = appearanceSet(d.backgroundSet, 12);
}

// The saved piles paired with the table's, in the order the cards are rebuilt.
template <typename Visit>
void forEachSavedPile(GameScript& g, const GameData& d, Visit visit) {
    visit(static_cast<Pile&>(*g.deckPile), d.deckPile);
    visit(static_cast<Pile&>(*g.wastePile), d.wastePile);
    for (std::size_t i = 0; i < g.tablePile.size(); ++i) visit(static_cast<Pile&>(*g.tablePile[i]), d.tablePile[i]);
    for (std::size_t i = 0; i < g.suitPile.size(); ++i) visit(static_cast<Pile&>(*g.suitPile[i]), d.suitPile[i]);
}

// Why the saved piles are not one whole deck (a card missing, twice, or out of range), or empty.
std::string deckProblem(GameScript& g, const GameData& d) {
    const std::size_t count = persistence::cardCount(d);
    if (count != 52) return "the saved piles hold " + std::to_string(count) + " cards, not 52";
    if (std::string why = persistence::unbuildableCard(d); !why.empty()) return why;
    bool seen[4][14] = {};
    std::string twice;
    forEachSavedPile(g, d, [&](Pile&, const persistence::CardList& list) {
        for (const persistence::SerializableCard& card : list.items) {
            bool& met = seen[card.suit][card.rang];
            if (met && twice.empty())
                twice = Card::objectNameOf(static_cast<Card::Suit>(card.suit), static_cast<Card::Rang>(card.rang));
            met = true;
        }
    });
    return twice.empty() ? std::string{} : "the card " + twice + " is saved twice";
}

// A move record the undo could not take back: an unknown pile, or no card moved.
std::string moveProblem(const GameScript& g, const persistence::SavedMoveFromTo& m) {
    for (const std::string* name : {&m.fromName, &m.toName})
        if (!g.getPile(*name)) return "names no pile of the table: \"" + *name + "\"";
    if (m.nbCards < 1) return "moves " + std::to_string(m.nbCards) + " cards";
    return {};
}

// Values that would break the rules of play or the undo rather than just show oddly.
std::string rulesProblem(const GameScript& g, const GameData& d) {
    if (d.cardsToDraw != 1 && d.cardsToDraw != 3)
        return "cardsToDraw is " + std::to_string(d.cardsToDraw) + ", not 1 or 3";
    for (std::size_t i = 0; i < d.moveList.items.size(); ++i) {
        const auto* move = std::get_if<persistence::SavedMoveFromTo>(&d.moveList.items[i]);
        if (const std::string why = move ? moveProblem(g, *move) : std::string{}; !why.empty())
            return "moveList[" + std::to_string(i) + "] " + why;
    }
    return {};
}

void rebuildCards(GameScript& g, const GameData& d) {
    forEachSavedPile(g, d, [&g](Pile& pile, const persistence::CardList& list) {
        for (const persistence::SerializableCard& saved : list.items) {
            auto card = std::make_unique<Card>(saved, g);
            pile.addCard(card.get());
            g.cardList.push_back(std::move(card));
        }
    });
}

// A restore that failed half-way leaves the table as empty as it found it.
void discardRestoredGame(GameScript& g) {
    for (const auto& pile : g.pileList) pile->Clear();
    for (const auto& card : g.cardList) card->destroyObject();
    g.cardList.clear();
    g.moveList.clear();
}

// The deal order comes from the code, which must name each card once; otherwise the loaded order stays, and the
// scene start builds a valid code from it.
void arrangeInDealOrder(GameScript& g, const GameData& d) {
    if (d.gameCode.empty()) return;
    if (const std::string problem = GameScript::validateGameCode(d.gameCode); !problem.empty()) {
        engine::log::warning("The saved game code is not used, the cards keep their saved order: " + problem);
        return;
    }
    g.arrangeCardListWithGameCode(d.gameCode);
}

std::unique_ptr<Move> restoredMove(GameScript& g, const persistence::SavedMove& saved) {
    return std::visit([&g](const auto& record) -> std::unique_ptr<Move> {
        using Saved = std::decay_t<decltype(record)>;
        if constexpr (std::is_same_v<Saved, persistence::SavedMoveDeck>) return std::make_unique<MoveDeck>(g, record);
        else if constexpr (std::is_same_v<Saved, persistence::SavedMoveTurnDeck>)
            return std::make_unique<MoveTurnDeck>(g, record);
        else if constexpr (std::is_same_v<Saved, persistence::SavedMoveFromTo>)
            return std::make_unique<MoveFromTo>(g, record);
        else return std::make_unique<MoveTurnCard>(g, record);
    }, saved);
}

void takeGame(GameScript& g, const GameData& d) {
    for (const persistence::SavedMove& saved : d.moveList.items) g.moveList.push_back(restoredMove(g, saved));
    g.isGameWon = d.isGameWon;
    g.score = d.score, g.move = d.move, g.actualTime = d.actualTime, g.scoreTime = d.scoreTime, g.timer = d.timer;
    g.undo = d.undo, g.undoMoveCount = d.undoMoveCount;
    g.vegasScore = d.vegasScore, g.vegasScoreCumulative = d.vegasScoreCumulative;
    g.previousVegasScoreCumulative = d.previousVegasScoreCumulative;
    g.vegasScoring = d.vegasScoring, g.vegasCumulative = d.vegasCumulative, g.vegasWaste = d.vegasWaste;
    g.nbHiddenCards = d.nbHiddenCards;
    g.cardHideYSpacePortrait = d.cardHideYSpacePortrait, g.cardHideYSpaceLandScape = d.cardHideYSpaceLandScape;
    g.firstMove = d.firstMove, g.needFirstInit = d.needFirstInit;
    g.gameState = static_cast<GameState>(d.gameState);
    g.nbVisibleCardOnWaste = d.nbVisibleCardOnWaste;
    g.cardsToDraw = d.cardsToDraw;
    g.possibleNoMoreMove = d.possibleNoMoreMove, g.noMoreMove = d.noMoreMove;
    // Choices made for a next game that never came are dropped: it will be played like the restored one.
    g.vegasScoringNext = g.vegasScoring;
    g.vegasCumulativeNext = g.vegasCumulative;
    g.cardsToDrawNext = g.cardsToDraw;
    takeAppearance(g, d);
}

void logLoadError(const std::string& reason) { engine::log::error(persistence::kLoadErrorPrefix + reason); }

// The file with the fix-ups of its version; none when there is no file or it cannot be read (which is logged).
std::optional<GameData> readSavedGame(const std::string& path) {
    if (path.empty()) return std::nullopt;
    engine::Outcome<std::optional<GameData>> file = persistence::loadGameDataFile(path);
    if (!file) logLoadError(file.error());
    return file ? std::move(file.value()) : std::nullopt;
}

void setText(engine::SceneObject* popup, const char* path, const std::string& value) {
    engine::SceneObject* object = popup ? popup->find(path) : nullptr;
    if (auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr) text->setText(value);
}

void hide(engine::SceneObject* popup, const char* path) {
    if (engine::SceneObject* object = popup ? popup->find(path) : nullptr) object->setActive(false);
}

}  // namespace

std::string GameScript::gameDataPath() const {
    const std::string& folder = engine_.options().dataDir;
    return folder.empty() ? std::string{} : folder + persistence::kGameDataFileName;
}

bool GameScript::LoadGameData() {
    const std::optional<GameData> saved = readSavedGame(gameDataPath());
    if (!saved) return false;
    const GameData& d = *saved;
    takeSettingsAndStatistics(*this, d);
    std::string problem = deckProblem(*this, d);
    if (problem.empty()) problem = rulesProblem(*this, d);
    if (!problem.empty()) {
        logLoadError(problem);
        return false;
    }
    try {
        rebuildCards(*this, d);
        arrangeInDealOrder(*this, d);
        takeGame(*this, d);
    } catch (const std::exception& e) {
        discardRestoredGame(*this);
        logLoadError(e.what());
        return false;
    }
    return true;
}

void GameScript::takeSavedSettings() {
    if (const std::optional<GameData> saved = readSavedGame(gameDataPath())) {
        takeSettingsAndStatistics(*this, *saved);
        takeAppearance(*this, *saved);
    }
}

void GameScript::showResumedGame() {
    applyArrangementForScreen();
    UpdateScoreDisplay();
    UpdateMoveDisplay();
    UpdateTimeDisplay();
    setBackgroundMaterial();
    if (vegasScoring) alterVegasWaste(0);
    if (gameState != GameState::gamewon) setCardsAndPileDeckEnable(true);
    checkForAutoCompleteWithoutPopup();
    gameCode = buildGameCode();
}

// The win was counted before the game was saved: the dialog shows its results without new-best markers.
void GameScript::showResumedWinPopup() {
    if (gameState != GameState::gamewon || currentPopup != Popup::none) return;
    setText(winPopup, "Time/Value", secondsToString(actualTime));
    setText(winPopup, "Moves/Value", std::to_string(move));
    setText(winPopup, "Score/Value", std::to_string(vegasScoring ? vegasScore : score));
    for (const char* marker : {"Score/NewBest", "Moves/NewBest", "Time/NewBest"}) hide(winPopup, marker);
    showWinPopup();
}
