// Saving the game in progress with the player's settings and statistics into the saved-game file.
#include <string>

#include "cards/Card.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Log.h"
#include "engine/UnreadableFile.h"
#include "game/GameScript.h"
#include "game/Move.h"
#include "persistence/GameDataFile.h"

namespace {

using persistence::GameData;

// Keeps the order of the pile, so the last saved item is its top card.
persistence::CardList savedCards(const Pile& pile) {
    persistence::CardList list;
    list.items.reserve(pile.cards.size());
    for (const Card* card : pile.cards) list.items.push_back(card->SerializableCard());
    return list;
}

// Piles are matched by index alone, so the saved arrays need at least as many places as the game
// has piles, in the same order.
void savePiles(const GameScript& g, GameData& d) {
    d.deckPile = savedCards(*g.deckPile);
    d.wastePile = savedCards(*g.wastePile);
    for (std::size_t i = 0; i < g.tablePile.size(); ++i) d.tablePile[i] = savedCards(*g.tablePile[i]);
    for (std::size_t i = 0; i < g.suitPile.size(); ++i) d.suitPile[i] = savedCards(*g.suitPile[i]);
    d.moveList.items.reserve(g.moveList.size());
    // Each record converts itself through the virtual toSaved, so this loop needs no knowledge of
    // the kinds of move.
    for (const auto& move : g.moveList) d.moveList.items.push_back(move->toSaved());
}

// A plain field by field copy: a statistic added to GameStatistics is lost on saving until it is
// copied here as well.
void saveStatistics(const GameStatistics& s, GameData& d) {
    d.gamesWon1 = s.gamesWon1, d.gamesPlayed1 = s.gamesPlayed1, d.bestScore1 = s.bestScore1;
    d.bestVegasScore1 = s.bestVegasScore1, d.bestMoves1 = s.bestMoves1, d.bestTime1 = s.bestTime1;
    d.gamesWon3 = s.gamesWon3, d.gamesPlayed3 = s.gamesPlayed3, d.bestScore3 = s.bestScore3;
    d.bestVegasScore3 = s.bestVegasScore3, d.bestMoves3 = s.bestMoves3, d.bestTime3 = s.bestTime3;
}

// Settings with a Next twin are saved in both forms, because the value chosen for the next deal
// may differ from the one the current game is played by.
void saveCounters(const GameScript& g, GameData& d) {
    d.isGameWon = g.isGameWon;
    d.gameCode = g.gameCode;
    d.score = g.score, d.move = g.move, d.actualTime = g.actualTime, d.scoreTime = g.scoreTime, d.timer = g.timer;
    d.undo = g.undo, d.undoMoveCount = g.undoMoveCount;
    d.vegasScore = g.vegasScore, d.vegasScoreCumulative = g.vegasScoreCumulative;
    d.previousVegasScoreCumulative = g.previousVegasScoreCumulative;
    d.vegasScoring = g.vegasScoring, d.vegasScoringNext = g.vegasScoringNext;
    d.vegasCumulative = g.vegasCumulative, d.vegasCumulativeNext = g.vegasCumulativeNext;
    d.vegasWaste = g.vegasWaste, d.nbHiddenCards = g.nbHiddenCards;
    d.cardHideYSpacePortrait = g.cardHideYSpacePortrait, d.cardHideYSpaceLandScape = g.cardHideYSpaceLandScape;
    d.firstMove = g.firstMove, d.needFirstInit = g.needFirstInit;
    // Converted by number, so GameState and SavedGameState must keep the same values for the same
    // states.
    d.gameState = static_cast<persistence::SavedGameState>(g.gameState);
    d.nbVisibleCardOnWaste = g.nbVisibleCardOnWaste;
    d.cardsToDraw = g.cardsToDraw, d.cardsToDrawNext = g.cardsToDrawNext;
    d.isRightHand = g.isRightHand, d.soundOn = g.soundOn;
    // Stamped from the constant, as the data is being written in the current format.
    d.currentVersion = persistence::kGameDataVersion;
    d.possibleNoMoreMove = g.possibleNoMoreMove, d.noMoreMove = g.noMoreMove;
    d.backSet = g.backSet, d.cardSet = g.cardSet, d.backgroundSet = g.backgroundSet;
}

}  // namespace

// Sets an unreadable older file aside first, then ends any drag, collects the whole game into one
// GameData and writes it. Failures end up in the log and not with the caller, so leaving the
// application can go on.
void GameScript::SaveGameData() {
    const std::string path = gameDataPath();
    // A table that was never dealt must not replace the player's saved game.
    if (path.empty() || cardList.size() != 52) return;
    if (saveFileUnreadable_) {
        // The file the game could not read may still hold what the player won: it is kept, not overwritten.
        const engine::Outcome<std::string> kept = engine::keepUnreadableFile(path);
        // Without a kept copy the save is given up, since writing would destroy the old file. The
        // flag stays set, so the next save tries again.
        if (!kept) {
            engine::log::error(persistence::kSaveErrorPrefix + kept.error());
            return;
        }
        // An empty name means there is no kept file to report.
        if (!kept.value().empty())
            engine::log::warning("The saved game that could not be read is kept as " + kept.value());
        // Cleared only after the old file was dealt with; later saves then write directly.
        saveFileUnreadable_ = false;
    }
    try {
        // A card under the finger is played or put back as if it were let go, so every card lies in a real pile.
        endDragsBeforeLayout();
        // Filled only after the drags have ended, so the pile lists, records and counters describe
        // the same moment.
        GameData data;
        savePiles(*this, data);
        saveCounters(*this, data);
        saveStatistics(*this, data);
        if (const engine::Outcome<> saved = persistence::saveGameDataFile(path, data); !saved)
            engine::log::error(persistence::kSaveErrorPrefix + saved.error());
    } catch (const std::exception& e) {
        engine::log::error(persistence::kSaveErrorPrefix + std::string(e.what()));
    }
}
