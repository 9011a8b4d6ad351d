#include "cards/pileTable.h"

#include <utility>

#include "cards/Card.h"
#include "engine/SceneObject.h"
#include "cards/CardTable.h"

pileTable::pileTable(CardTable& game, engine::Vec3 position, std::string name)
    : Pile(game, position, std::move(name)) {}

void pileTable::initDraw() {
    const engine::Vec3 at = position();
    float y = at.y;
    float z = at.z;
    for (Card* card : cards) {
        z -= 0.01f;
        card->destinationPosition = {at.x, y, z};
        card->gameobject->setPosition(card->destinationPosition);
        card->yDiff = y - at.y;
        card->xDiff = 0.0f;
        y -= card->isVisible() ? game_.cardVisibleYSpace : game_.cardHideYSpace;
    }
}
