// The saved game as plain data, member for member as the file holds it.
#pragma once

// The piles are card records, the undo list move records, then the counters, settings and statistics of the
// game controller.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace persistence {

// The format version this game writes into `GameData::currentVersion`.
inline constexpr std::int32_t kGameDataVersion = 17064;

struct Vector3Serializer {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vector3Serializer&) const = default;
};

// A card's saved form. A position is absent only in a damaged file (the game cannot rebuild such a card).
struct SerializableCard {
    bool frontVisible = false;
    std::optional<Vector3Serializer> destinationPosition;
    std::optional<Vector3Serializer> previousPosition;
    float yDiff = 0.0f;
    float xDiff = 0.0f;
    std::int32_t cardSet = 0;
    std::int32_t backSet = 0;
    std::int32_t suit = 0;
    std::int32_t rang = 0;

    bool operator==(const SerializableCard&) const = default;
};

// A saved list. Capacity and change counter only describe the list the file came from; reading keeps them so
// that a file read and written again is unchanged. Unset, they are those of a list grown one item at a time.
template <typename T>
struct SavedList {
    std::vector<T> items;
    std::optional<std::int32_t> capacity;  // at least the item count when written
    std::optional<std::int32_t> version;

    bool operator==(const SavedList&) const = default;
};

// The item slots a list is written with: its capacity, at least its count; unset, the storage of a list grown
// one item at a time (none, then 4, doubling when full).
std::int32_t storageOf(std::size_t count, std::optional<std::int32_t> capacity);

template <typename T>
std::int32_t storageOf(const SavedList<T>& list) {
    return storageOf(list.items.size(), list.capacity);
}

enum class SavedGameState : std::int32_t { playing = 0, pausing = 1, gameover = 2, gamewon = 3 };

// What every undo record carries besides its own fields.
struct SavedMoveBase {
    std::int32_t score = 0;
    std::int32_t vegasScore = 0;
    bool possibleNoMoreMove = false;
    bool noMoreMove = false;

    bool operator==(const SavedMoveBase&) const = default;
};

struct SavedMoveDeck : SavedMoveBase {
    std::int32_t nbCards = 0;
    std::int32_t nbVisibleCards = 0;

    bool operator==(const SavedMoveDeck&) const = default;
};

struct SavedMoveTurnDeck : SavedMoveBase {
    std::int32_t nbCards = 0;
    std::int32_t nbVisibleCards = 0;

    bool operator==(const SavedMoveTurnDeck&) const = default;
};

struct SavedMoveFromTo : SavedMoveBase {
    std::string fromName;
    std::string toName;
    std::int32_t nbCards = 0;
    std::int32_t nbVisibleCards = 0;
    bool needUnflip = false;

    bool operator==(const SavedMoveFromTo&) const = default;
};

struct SavedMoveTurnCard : SavedMoveBase {
    std::string cardName;

    bool operator==(const SavedMoveTurnCard&) const = default;
};

using SavedMove = std::variant<SavedMoveDeck, SavedMoveTurnDeck, SavedMoveFromTo, SavedMoveTurnCard>;

using CardList = SavedList<SerializableCard>;

// The root of the file. A null text or list of the file reads as empty; members an older file lacks read as
// 0, false or empty.
struct GameData {
    CardList deckPile;
    CardList wastePile;
    std::array<CardList, 7> tablePile;
    std::array<CardList, 4> suitPile;
    SavedList<SavedMove> moveList;
    bool isGameWon = false;
    std::string gameCode;
    std::int32_t score = 0;
    std::int32_t move = 0;
    std::int32_t actualTime = 0;
    std::int32_t scoreTime = 0;
    float timer = 0.0f;
    std::int32_t undo = 0;
    std::int32_t undoMoveCount = 0;
    std::int32_t vegasScore = 0;
    std::int32_t vegasScoreCumulative = 0;
    std::int32_t previousVegasScoreCumulative = 0;
    bool vegasScoring = false;
    bool vegasScoringNext = false;
    bool vegasCumulative = false;
    bool vegasCumulativeNext = false;
    std::int32_t vegasWaste = 0;
    std::int32_t nbHiddenCards = 0;
    float cardHideYSpacePortrait = 0.0f;
    float cardHideYSpaceLandScape = 0.0f;
    bool firstMove = false;
    bool needFirstInit = false;
    SavedGameState gameState = SavedGameState::playing;
    std::int32_t nbVisibleCardOnWaste = 0;
    std::int32_t cardsToDraw = 0;
    std::int32_t cardsToDrawNext = 0;
    bool isRightHand = false;
    bool soundOn = false;
    std::int32_t gamesWon1 = 0;
    std::int32_t gamesPlayed1 = 0;
    std::int32_t bestScore1 = 0;
    std::int32_t bestVegasScore1 = 0;
    std::int32_t bestMoves1 = 0;
    std::int32_t bestTime1 = 0;
    std::int32_t gamesWon3 = 0;
    std::int32_t gamesPlayed3 = 0;
    std::int32_t bestScore3 = 0;
    std::int32_t bestVegasScore3 = 0;
    std::int32_t bestMoves3 = 0;
    std::int32_t bestTime3 = 0;
    std::int32_t currentVersion = 0;
    bool possibleNoMoreMove = false;
    bool noMoreMove = false;
    std::int32_t backSet = 0;
    std::int32_t cardSet = 0;
    std::int32_t backgroundSet = 0;

    bool operator==(const GameData&) const = default;
};

// Brings a file of an older version to the current meaning: below 160 no undo count, right hand, no game
// code; at 161 or below no no-more-moves state and appearance sets 1.
void applyVersionFixups(GameData& data);

// Cards of the stock, the waste, the tableau and the foundations together; a restorable game has 52.
std::size_t cardCount(const GameData& data);

}  // namespace persistence
