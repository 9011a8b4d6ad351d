#include "cards/pileDrag.h"

#include <utility>

#include "cards/Card.h"
#include "engine/SceneObject.h"
#include "cards/CardTable.h"

pileDrag::pileDrag(CardTable& game, engine::Vec3 position, std::string name) : Pile(game, position, std::move(name)) {
    gameobject->setActive(false);
}

void pileDrag::drawDeck() {
    const engine::Vec3 at = position();
    float y = at.y;
    float z = at.z;
    for (Card* card : cards) {
        card->cancelAllMoves();
        z -= 0.01f;
        card->gameobject->setPosition({at.x, y, z});
        y -= card->isVisible() ? game_.cardVisibleYSpace : game_.cardHideYSpace;
    }
}
