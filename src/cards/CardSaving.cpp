/*
 * Converts a card to its save record and builds a card from such a record. Loading rejects a
 * record that lacks a position or holds a suit or rank out of range; these checks run in the
 * initializer list, so a bad record throws before the constructor's body starts building the
 * card's object.
 */
#include <stdexcept>
#include <string>

#include "cards/Card.h"
#include "persistence/GameData.h"

namespace {

persistence::Vector3Serializer saved(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

engine::Vec3 restored(const std::optional<persistence::Vector3Serializer>& v, const char* what) {
    if (!v) throw std::invalid_argument(std::string("a saved card has no ") + what);
    return {v->x, v->y, v->z};
}

Card::Suit savedSuit(std::int32_t suit) {
    // A cast to an enum accepts numbers that name no enumerator, so the range is checked first: 3
    // passes, 4 throws.
    if (suit < 0 || suit > 3) throw std::invalid_argument("a saved card has the suit " + std::to_string(suit));
    return static_cast<Card::Suit>(suit);
}

Card::Rang savedRang(std::int32_t rang) {
    if (rang < 1 || rang > 13) throw std::invalid_argument("a saved card has the rank " + std::to_string(rang));
    return static_cast<Card::Rang>(rang);
}

}  // namespace

Card::Card(const persistence::SerializableCard& card, CardTable& gameScript)
    : cardSet(card.cardSet == 0 ? 1 : card.cardSet),
      backSet(card.backSet == 0 ? 1 : card.backSet),
      destinationPosition(restored(card.destinationPosition, "destination")),
      previousPosition(restored(card.previousPosition, "previous position")),
      yDiff(card.yDiff),
      xDiff(card.xDiff),
      suit(savedSuit(card.suit)),
      rang(savedRang(card.rang)),
      game_(gameScript) {
    buildObject(true);
    generateStrindId();
    loadImages();
    setTexture();
    // The card appears at its destination, since the record keeps no in-between position; a move
    // under way at the time of saving counts as finished.
    gameobject->setPosition(destinationPosition);
    if (card.frontVisible) flipWithoutAnimation();
}

persistence::SerializableCard Card::SerializableCard() const {
    persistence::SerializableCard card;
    card.frontVisible = frontVisible;
    card.destinationPosition = saved(destinationPosition);
    card.previousPosition = saved(previousPosition);
    card.yDiff = yDiff;
    card.xDiff = xDiff;
    card.cardSet = cardSet;
    card.backSet = backSet;
    card.suit = static_cast<std::int32_t>(suit);
    card.rang = static_cast<std::int32_t>(rang);
    return card;
}
