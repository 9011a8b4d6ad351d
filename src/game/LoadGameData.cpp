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
#include "engine/FileRead.h"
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

void takeSettings(GameScript& g, const GameData& d) {
    g.isRightHand = d.isRightHand;
    g.soundOn = d.soundOn;
}

void takeStatistics(GameStatistics& s, const GameData& d) {
    s.gamesWon1 = d.gamesWon1, s.gamesPlayed1 = d.gamesPlayed1, s.bestScore1 = d.bestScore1;
    s.bestVegasScore1 = d.bestVegasScore1, s.bestMoves1 = d.bestMoves1, s.bestTime1 = d.bestTime1;
    s.gamesWon3 = d.gamesWon3, s.gamesPlayed3 = d.gamesPlayed3, s.bestScore3 = d.bestScore3;
    s.bestVegasScore3 = d.bestVegasScore3, s.bestMoves3 = d.bestMoves3, s.bestTime3 = d.bestTime3;
}

// Taken before the game is rebuilt, so a game that cannot be restored never costs the statistics.
void takeSettingsAndStatistics(GameScript& g, const GameData& d) {
    g.gameCode = d.gameCode;
    takeSettings(g, d);
    takeStatistics(g, d);
}

// A set number the game has no pictures for (0 in old files) shows set 1.
int appearanceSet(int saved, int sets) { return saved >= 1 && saved <= sets ? saved : 1; }

void takeAppearance(GameSettings& s, const GameData& d) {
    s.backSet = appearanceSet(d.backSet, 18);
    s.cardSet = appearanceSet(d.cardSet, 6);
    s.backgroundSet = appearanceSet(d.backgroundSet, 12);
}

// The saved piles paired with the table's, in the order the cards are rebuilt.
template <typename Visit>
void forEachSavedPile(GameScript& g, const GameData& d, Visit visit) {
    visit(static_cast<Pile&>(*g.deckPile), d.deckPile);
    visit(static_cast<Pile&>(*g.wastePile), d.wastePile);
    for (std::size_t i = 0; i < g.tablePile.size(); ++i) visit(static_cast<Pile&>(*g.tablePile[i]), d.tablePile[i]);
    for (std::size_t i = 0; i < g.suitPile.size(); ++i) visit(static_cast<Pile&>(*g.suitPile[i]), d.suitPile[i]);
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
    return std::visit(
        [&g](const auto& record) -> std::unique_ptr<Move> {
            using Saved = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Saved, persistence::SavedMoveDeck>)
                return std::make_unique<MoveDeck>(g, record);
            else if constexpr (std::is_same_v<Saved, persistence::SavedMoveTurnDeck>)
                return std::make_unique<MoveTurnDeck>(g, record);
            else if constexpr (std::is_same_v<Saved, persistence::SavedMoveFromTo>)
                return std::make_unique<MoveFromTo>(g, record);
            else return std::make_unique<MoveTurnCard>(g, record);
        },
        saved);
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

// A damaged file never costs what can still be trusted of it.
void takeSalvaged(GameScript& g, const persistence::SalvagedGameData& salvaged) {
    if (salvaged.statistics) takeStatistics(g, salvaged.values);
    if (salvaged.settings) takeSettings(g, salvaged.values);
    if (salvaged.selections) takeAppearance(g, salvaged.values);
}

// What the saved-game file holds: the game to resume, or nothing (no file; or one that cannot be resumed, whose
// failure is logged and whose trusted records are salvaged).
struct SavedFile {
    std::optional<GameData> game;
    persistence::SalvagedGameData salvaged;
    bool unreadable = false;
};

SavedFile readSavedFile(const std::string& path) {
    SavedFile file;
    if (path.empty() || !engine::pathExists(path)) return file;
    const engine::Outcome<std::vector<std::uint8_t>> bytes = engine::readRegularFile(
        path, persistence::kMaxGameDataFileBytes);
    engine::Outcome<GameData> game = bytes ? persistence::readGameData(bytes.value())
                                           : engine::Outcome<GameData>::failure(bytes.error());
    if (game) {
        file.game = std::move(game.value());
        return file;
    }
    logLoadError(game.error());
    file.unreadable = true;
    if (bytes) file.salvaged = persistence::salvageGameData(bytes.value());
    return file;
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
    const SavedFile saved = readSavedFile(gameDataPath());
    saveFileUnreadable_ = saved.unreadable;
    if (!saved.game) {
        takeSalvaged(*this, saved.salvaged);
        return false;
    }
    const GameData& d = *saved.game;
    takeSettingsAndStatistics(*this, d);
    try {
        rebuildCards(*this, d);
        arrangeInDealOrder(*this, d);
        takeGame(*this, d);
    } catch (const std::exception& e) {
        discardRestoredGame(*this);
        takeAppearance(*this, d);
        logLoadError(e.what());
        saveFileUnreadable_ = true;
        return false;
    }
    return true;
}

void GameScript::takeSavedSettings() {
    const SavedFile saved = readSavedFile(gameDataPath());
    saveFileUnreadable_ = saved.unreadable;
    if (!saved.game) {
        takeSalvaged(*this, saved.salvaged);
        return;
    }
    takeSettingsAndStatistics(*this, *saved.game);
    takeAppearance(*this, *saved.game);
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
