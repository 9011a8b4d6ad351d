/*
 * Decides whether a decoded game can be resumed, stopping at the first problem and returning it as
 * text. checkGameData runs the whole sequence: the cards, the draw count, the undo list, then
 * tables that pair a GameData member with its bounds. Small helpers each return an Outcome that is
 * passed up, with the place of the value put in front of the message. checkStatistics runs the
 * last table alone.
 */
#include "persistence/GameDataChecks.h"

#include <cmath>
#include <variant>

#include "persistence/GameDataLimits.h"

namespace persistence {
namespace {

using engine::Outcome;

// One row of a range table: the member pointer picks the field, name goes into the message, and
// both bounds are allowed values.
struct IntRange {
    const char* name;
    std::int32_t GameData::*field;
    std::int32_t min;
    std::int32_t max;
};

// Best Vegas scores may be negative, so their lower bound is -kMaxCount while the other rows start
// at 0.
constexpr IntRange kStatisticRanges[] = {
    {"gamesWon1", &GameData::gamesWon1, 0, kMaxCount},
    {"gamesPlayed1", &GameData::gamesPlayed1, 0, kMaxCount},
    {"bestScore1", &GameData::bestScore1, 0, kMaxCount},
    {"bestVegasScore1", &GameData::bestVegasScore1, -kMaxCount, kMaxCount},
    {"bestMoves1", &GameData::bestMoves1, 0, kMaxCount},
    {"bestTime1", &GameData::bestTime1, 0, kMaxClockSeconds},
    {"gamesWon3", &GameData::gamesWon3, 0, kMaxCount},
    {"gamesPlayed3", &GameData::gamesPlayed3, 0, kMaxCount},
    {"bestScore3", &GameData::bestScore3, 0, kMaxCount},
    {"bestVegasScore3", &GameData::bestVegasScore3, -kMaxCount, kMaxCount},
    {"bestMoves3", &GameData::bestMoves3, 0, kMaxCount},
    {"bestTime3", &GameData::bestTime3, 0, kMaxClockSeconds},
};

// The standard score never drops below 0; Vegas scores start each game at -52 and may carry over.
constexpr IntRange kCounterRanges[] = {
    {"score", &GameData::score, 0, kMaxCount},
    {"move", &GameData::move, 0, kMaxCount},
    {"actualTime", &GameData::actualTime, 0, kMaxClockSeconds},
    {"scoreTime", &GameData::scoreTime, 0, kPenaltySeconds},
    {"undo", &GameData::undo, 0, kMaxCount},
    {"undoMoveCount", &GameData::undoMoveCount, 0, kMaxCount},
    {"vegasScore", &GameData::vegasScore, -kMaxCount, kMaxCount},
    {"vegasScoreCumulative", &GameData::vegasScoreCumulative, -kMaxCount, kMaxCount},
    {"previousVegasScoreCumulative", &GameData::previousVegasScoreCumulative, -kMaxCount, kMaxCount},
    {"vegasWaste", &GameData::vegasWaste, -1, 3},
    {"nbHiddenCards", &GameData::nbHiddenCards, 0, 52},
    {"nbVisibleCardOnWaste", &GameData::nbVisibleCardOnWaste, 0, 3},
};

// The float counterpart of IntRange; its field names match, which lets allInRange take either
// table.
struct FloatRange {
    const char* name;
    float GameData::*field;
    float min;
    float max;
};

constexpr FloatRange kFloatRanges[] = {
    {"timer", &GameData::timer, 0.0f, kMaxTimerFraction},
    {"cardHideYSpacePortrait", &GameData::cardHideYSpacePortrait, 0.0f, kMaxHiddenCardSpacing},
    {"cardHideYSpaceLandScape", &GameData::cardHideYSpaceLandScape, 0.0f, kMaxHiddenCardSpacing},
};

std::string outOfRange(const std::string& name, const std::string& value, const std::string& min,
                       const std::string& max) {
    return name + " is " + value + ", outside " + min + " to " + max;
}

// std::to_string shows no NaN or infinity sign reliably and drops small fractions; this keeps both readable.
std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
    char text[32];
    // %g keeps six significant digits, so 0.00001 reads "1e-05"; the longest such text fits well
    // within 32 characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

Outcome<> inRange(const std::string& name, std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value >= min && value <= max) return Outcome<>::success();
    return Outcome<>::failure(outOfRange(name, std::to_string(value), std::to_string(min), std::to_string(max)));
}

// NaN fails every comparison, so `!(value >= min && value <= max)` catches it along with the infinities.
Outcome<> inRange(const std::string& name, float value, float min, float max) {
    if (value >= min && value <= max) return Outcome<>::success();
    return Outcome<>::failure(outOfRange(name, floatText(value), floatText(min), floatText(max)));
}

// Works for both row types: data.*range.field yields an int32 or a float, and that type picks the
// inRange overload.
template <typename Range>
Outcome<> allInRange(const GameData& data, const Range& ranges) {
    for (const auto& range : ranges)
        if (Outcome<> checked = inRange(range.name, data.*range.field, range.min, range.max); !checked) return checked;
    return Outcome<>::success();
}

// Visits the piles in a fixed order and hands over each one's name, so deckProblem can report
// "card 3 of tablePile[2]".
template <typename Visit>
void forEachPile(const GameData& data, Visit visit) {
    visit("deckPile", data.deckPile);
    visit("wastePile", data.wastePile);
    for (std::size_t i = 0; i < data.tablePile.size(); ++i)
        visit("tablePile[" + std::to_string(i) + "]", data.tablePile[i]);
    for (std::size_t i = 0; i < data.suitPile.size(); ++i)
        visit("suitPile[" + std::to_string(i) + "]", data.suitPile[i]);
}

// Checks the three axes in turn and names the failing one, as in "card 0 of
// deckPile.destinationPosition.x".
Outcome<> positionProblem(const std::string& where, const Vector3Serializer& v) {
    for (auto [axis, value] : {std::pair{".x", v.x}, std::pair{".y", v.y}, std::pair{".z", v.z}})
        if (Outcome<> checked = inRange(where + axis, value, -kMaxCoordinate, kMaxCoordinate); !checked) return checked;
    return Outcome<>::success();
}

Outcome<> cardProblem(const std::string& where, const SerializableCard& card) {
    // Has to come first, since both positions are dereferenced below.
    if (!card.destinationPosition || !card.previousPosition) return Outcome<>::failure(where + " has no position");
    // deckProblem uses suit and rang as array indices right after this function, so these bounds
    // also keep that access inside seen[4][14].
    if (card.suit < 0 || card.suit > 3) return Outcome<>::failure(where + " has suit " + std::to_string(card.suit));
    if (card.rang < 1 || card.rang > 13) return Outcome<>::failure(where + " has rank " + std::to_string(card.rang));
    if (Outcome<> p = positionProblem(where + ".destinationPosition", *card.destinationPosition); !p) return p;
    if (Outcome<> p = positionProblem(where + ".previousPosition", *card.previousPosition); !p) return p;
    if (Outcome<> p = inRange(where + ".xDiff", card.xDiff, -kMaxCoordinate, kMaxCoordinate); !p) return p;
    return inRange(where + ".yDiff", card.yDiff, -kMaxCoordinate, kMaxCoordinate);
}

// One whole deck: 52 cards, each once, each one the table can show.
Outcome<> deckProblem(const GameData& data) {
    const std::size_t count = cardCount(data);
    // Exactly 52 cards with no repeat among 4 suits of 13 ranks means that none is missing, so no
    // separate search for absent cards is needed.
    if (count != 52) return Outcome<>::failure("the saved piles hold " + std::to_string(count) + " cards, not 52");
    Outcome<> problem;
    // rang runs from 1 to 13, so column 0 stays unused.
    bool seen[4][14] = {};
    forEachPile(data, [&](const std::string& name, const CardList& pile) {
        // A return inside the lambda ends only the current pile. Testing problem here makes the
        // loops of the later piles stop before their first card, so the first failure is the one
        // returned.
        for (std::size_t i = 0; i < pile.items.size() && problem; ++i) {
            const SerializableCard& card = pile.items[i];
            problem = cardProblem("card " + std::to_string(i) + " of " + name, card);
            if (!problem) return;
            bool& met = seen[card.suit][card.rang];
            if (met)
                problem = Outcome<>::failure("the card " + std::to_string(card.suit) + "_" + std::to_string(card.rang) +
                                             " is saved twice");
            met = true;
        }
    });
    return problem;
}

// Up to 3 cards here; the SavedMoveTurnDeck overload allows up to 52.
Outcome<> moveProblem(const SavedMoveDeck& m) {
    if (Outcome<> p = inRange("nbCards", m.nbCards, 0, 3); !p) return p;
    return inRange("nbVisibleCards", m.nbVisibleCards, 0, 3);
}

Outcome<> moveProblem(const SavedMoveTurnDeck& m) {
    if (Outcome<> p = inRange("nbCards", m.nbCards, 0, 52); !p) return p;
    return inRange("nbVisibleCards", m.nbVisibleCards, 0, 3);
}

Outcome<> moveProblem(const SavedMoveFromTo& m) {
    for (const std::string* name : {&m.fromName, &m.toName})
        if (!isPileName(*name)) return Outcome<>::failure("names no pile of the table: \"" + *name + "\"");
    // Zero is refused here, unlike in the two deck records.
    if (m.nbCards < 1 || m.nbCards > 52) return Outcome<>::failure("moves " + std::to_string(m.nbCards) + " cards");
    return inRange("nbVisibleCards", m.nbVisibleCards, 0, 3);
}

// std::visit in undoListProblem needs an overload for every alternative of SavedMove, this one
// included.
Outcome<> moveProblem(const SavedMoveTurnCard&) { return Outcome<>::success(); }

// What every record carries: the points its action gave, which the undo takes back.
Outcome<> baseProblem(const SavedMoveBase& m) {
    if (Outcome<> p = inRange("score", m.score, -kMaxCount, kMaxCount); !p) return p;
    return inRange("vegasScore", m.vegasScore, -kMaxCount, kMaxCount);
}

Outcome<> undoListProblem(const GameData& data) {
    for (std::size_t i = 0; i < data.moveList.items.size(); ++i) {
        // The generic lambda picks the moveProblem overload by the record's type, and baseProblem
        // takes any of them as its base. A failure then reads "moveList[4] nbCards is 60, outside
        // 0 to 52".
        const Outcome<> problem = std::visit(
            [](const auto& record) {
                Outcome<> own = moveProblem(record);
                return own ? baseProblem(record) : own;
            },
            data.moveList.items[i]);
        if (!problem) return Outcome<>::failure("moveList[" + std::to_string(i) + "] " + problem.error());
    }
    return Outcome<>::success();
}

}  // namespace

// Exact, case-sensitive match; the table piles count from 1 here, so "PileTable0" is refused
// although tablePile starts at index 0.
bool isPileName(const std::string& name) {
    static const char* const names[] = {"PileDeck",   "PileWaste",  "PileTable1", "PileTable2", "PileTable3",
                                        "PileTable4", "PileTable5", "PileTable6", "PileTable7", "PileDiamond",
                                        "PileHeart",  "PileSpade",  "PileClub"};
    for (const char* known : names)
        if (name == known) return true;
    return false;
}

engine::Outcome<> checkStatistics(const GameData& data) { return allInRange(data, kStatisticRanges); }

// The order decides which message a file with several problems gives.
engine::Outcome<> checkGameData(const GameData& data) {
    if (Outcome<> p = deckProblem(data); !p) return p;
    if (data.cardsToDraw != 1 && data.cardsToDraw != 3)
        return Outcome<>::failure("cardsToDraw is " + std::to_string(data.cardsToDraw) + ", not 1 or 3");
    if (Outcome<> p = undoListProblem(data); !p) return p;
    if (Outcome<> p = allInRange(data, kCounterRanges); !p) return p;
    if (Outcome<> p = allInRange(data, kFloatRanges); !p) return p;
    return checkStatistics(data);
}

}  // namespace persistence
