/*
 * Gives the stock's marker a collider and a touch handler, switches that handler, and shuffles the
 * list without moving a card on the table.
 */
#include "cards/pileDeck.h"

#include <utility>

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "cards/CardTable.h"
#include "cards/CardTouch.h"

pileDeck::pileDeck(CardTable& game, engine::Vec3 position, std::string name) : Pile(game, position, std::move(name)) {
    // The stock's marker takes touches itself, so it carries a collider of its own.
    gameobject->addComponent<engine::BoxCollider>(engine::Vec3{12.8f, 7.2f, 0.1f});
    turnDeck_ = game.addStockTouch(*gameobject);
}

void pileDeck::setTouchEnable(bool enable) { turnDeck_->touchable = enable; }

bool pileDeck::touchEnabled() const { return turnDeck_->touchable; }

void pileDeck::shuffle() {
    for (int i = 0; i < 100; ++i) {
        // Separate statements fix the order of the two draws, so a seed repeats its shuffle. An
        // empty stock makes below throw.
        const int a = game_.random().below(count());
        const int b = game_.random().below(count());
        std::swap(cards[a], cards[b]);
    }
}
