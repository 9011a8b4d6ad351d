/*
 * Places a tableau pile's cards at once, without animation, at the fanned places the base class
 * computes.
 */
#include "cards/pileTable.h"

#include <utility>
#include <vector>

#include "cards/Card.h"
#include "engine/SceneObject.h"
#include "cards/CardTable.h"

pileTable::pileTable(CardTable& game, engine::Vec3 position, std::string name)
    : Pile(game, position, std::move(name)) {}

void pileTable::initDraw() {
    const engine::Vec3 at = position();
    const std::vector<engine::Vec2> places = restingPlaces();
    float z = at.z;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i];
        z -= 0.01f;
        card->destinationPosition = {places[i].x, places[i].y, z};
        card->gameobject->setPosition(card->destinationPosition);
        // The offset from the marker, negative down the fan: a marker at y 2 and a card at 1.66
        // give -0.34.
        card->yDiff = places[i].y - at.y;
        card->xDiff = 0.0f;
    }
}
