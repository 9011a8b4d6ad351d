#include "cards/pileDrag.h"

#include <utility>
#include <vector>

#include "cards/Card.h"
#include "engine/SceneObject.h"
#include "cards/CardTable.h"

pileDrag::pileDrag(CardTable& game, engine::Vec3 position, std::string name) : Pile(game, position, std::move(name)) {
    gameobject->setActive(false);
}

void pileDrag::drawDeck() {
    const engine::Vec3 at = position();
    // The held cards keep the spacing they had in their pile, so lifting them from a closed-up fan moves none.
    float scale = 1.0f;
    if (sourcePile_) {
        std::vector<Card*> before = sourcePile_->cards;
        before.insert(before.end(), cards.begin(), cards.end());
        scale = sourcePile_->fanScale(before);
    }
    float y = at.y;
    float z = at.z;
    for (Card* card : cards) {
        card->cancelAllMoves();
        z -= 0.01f;
        card->gameobject->setPosition({at.x, y, z});
        y -= (card->isVisible() ? game_.cardVisibleYSpace : game_.cardHideYSpace) * scale;
    }
}
