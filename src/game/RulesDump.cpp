// The rules' part of the automation state dump: the stock and waste counters, the no-more-moves flags,
// the undo records oldest first and the hints of the last search, each by its field names.
#include <nlohmann/json.hpp>

#include "cards/Card.h"
#include "cards/Pile.h"
#include "game/GameScript.h"
#include "game/MoveDeck.h"
#include "game/MoveFromTo.h"
#include "game/MoveTurnCard.h"
#include "game/MoveTurnDeck.h"

namespace {

// The concrete class decides which extra fields are written; the score and no-more-moves fields
// follow for every record. A type not tested here would still appear with its type name and those
// common fields. A field added to a record shows up in the dump only once it is added here too.
nlohmann::json recordState(const Move& move) {
    nlohmann::json out = {{"type", move.typeName()}};
    if (const auto* deck = dynamic_cast<const MoveDeck*>(&move)) {
        out["nbCards"] = deck->nbCards;
        out["nbVisibleCards"] = deck->nbVisibleCards;
    } else if (const auto* turn = dynamic_cast<const MoveTurnDeck*>(&move)) {
        out["nbCards"] = turn->nbCards;
        out["nbVisibleCards"] = turn->nbVisibleCards;
    } else if (const auto* fromTo = dynamic_cast<const MoveFromTo*>(&move)) {
        out["fromName"] = fromTo->fromName;
        out["toName"] = fromTo->toName;
        out["nbCards"] = fromTo->nbCards;
        out["nbVisibleCards"] = fromTo->nbVisibleCards;
        out["needUnflip"] = fromTo->needUnflip;
    } else if (const auto* card = dynamic_cast<const MoveTurnCard*>(&move)) {
        out["cardName"] = card->cardName;
    }
    out["score"] = move.score;
    out["vegasScore"] = move.vegasScore;
    out["possibleNoMoreMove"] = move.possibleNoMoreMove;
    out["noMoreMove"] = move.noMoreMove;
    return out;
}

const char* hintTypeName(HintMove::HintType type) {
    // Indexed by the enumerator's value without a range check, so a new HintType needs an entry at
    // the matching position.
    static const char* const names[] = {"", "A", "E", "B", "C", "F", "D", "G"};
    return names[static_cast<int>(type)];
}

nlohmann::json hintState(const HintMove& hint) {
    // Starts as an explicit array so that a hint without cards is written as [] and not as null.
    nlohmann::json cards = nlohmann::json::array();
    for (const Card* card : hint.cardList) cards.push_back(card->stringId);
    // A hint without a found pile gets an empty name, which keeps the key present and its type a
    // string in every entry.
    return {{"cardList", std::move(cards)},
            {"offset", {hint.offset.x, hint.offset.y, hint.offset.z}},
            {"type", hintTypeName(hint.type)},
            {"foundPile", hint.foundPile ? hint.foundPile->getPileName() : ""}};
}

}  // namespace

// Adds its keys to the object it is given and leaves other keys alone; a key of the same name is
// overwritten. It only reads the game, so a dump does not change the state it describes.
void GameScript::addRulesState(nlohmann::json& state) const {
    nlohmann::json records = nlohmann::json::array();
    // Keeps the order of moveList, so the last entry is the newest record.
    for (const auto& move : moveList) records.push_back(recordState(*move));
    nlohmann::json hints = nlohmann::json::array();
    for (const HintMove& hint : hintMoveList) hints.push_back(hintState(hint));
    // The arrays are complete by now and are moved in to spare a copy of every record.
    state["moveList"] = std::move(records);
    state["hintMoveList"] = std::move(hints);
    state["emptySpaceBeforeReverseFoundationCheck"] = emptySpaceBeforeReverseFoundationCheck;
    state["kingSpaceBeforeReverseFoundationCheck"] = kingSpaceBeforeReverseFoundationCheck;
    state["possibleNoMoreMove"] = possibleNoMoreMove;
    state["noMoreMove"] = noMoreMove;
    state["cardsToDraw"] = cardsToDraw;
    state["cardsToDrawNext"] = cardsToDrawNext;
    state["nbVisibleCardOnWaste"] = nbVisibleCardOnWaste;
    state["vegasWaste"] = vegasWaste;
    state["vegasWarningActivated"] = vegasWarningActivated;
    state["redrawAllowed"] = redrawAllowed;
    state["undo"] = undo;
    state["undoMoveCount"] = undoMoveCount;
}
