// A laid-out table played with the finger: positions of cards and piles on the screen, drags of a card to a
// world point, and the sounds played since a mark.
#pragma once

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "game/MoveFromTo.h"
#include "input/DragCard.h"
#include "rules_fixture.h"

class InputTest : public RulesTest {
protected:
    // Lays out only the named piles; every other card is parked far below the table, out of every ray.
    // Whatever the last play opened (the auto-complete offer, say) is closed first.
    void layoutOnly(const std::map<std::string, std::string>& piles) {
        if (game->currentPopup != GameScript::Popup::none) game->hideCurrentPopup();
        game->withdrawAutoComplete();
        game->setCardsAndPileDeckEnable(true);
        layout(piles, true);
        for (const auto& c : game->cardList) {
            const Pile* holder = c->getPile();
            const bool onTable = holder &&
                                 std::find(holder->cards.begin(), holder->cards.end(), c.get()) != holder->cards.end();
            if (!onTable) c->gameobject->setPosition({0.0f, -40.0f, 0.0f});
        }
    }

    engine::Vec2 screenOf(const Card& c) const { return finger.onScreen(c.gameobject->position()); }
    // A point on the card's top edge, which the next card of a fanned pile leaves uncovered.
    engine::Vec2 screenOfTopEdge(const Card& c) const {
        const engine::Bounds box = c.gameobject->getComponent<engine::BoxCollider>()->worldBounds();
        return finger.onScreen({(box.min.x + box.max.x) / 2.0f, box.max.y - 0.05f, c.gameobject->position().z});
    }
    engine::Vec2 screenOf(const Pile& p) const { return finger.onScreen(p.position()); }

    // Drags `c` by its top edge so that it comes to rest with its centre over the world point `at`, and lets go.
    void dragTo(const Card& c, const engine::Vec3& at) {
        const engine::Vec3 from = c.gameobject->position();
        finger.dragBy(screenOfTopEdge(c), {at.x - from.x, at.y - from.y, 0.0f});
    }

    std::size_t soundMark() const { return engine->audio().history().size(); }
    std::vector<std::string> soundsSince(std::size_t mark) const {
        const auto& all = engine->audio().history();
        return {all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()};
    }

    const pileDrag& dragPileOf(const Card& c) const { return *dragOf(c).dragPile; }
    bool shaking(const Card& c) const { return engine->tweens().isRunning(c.wrongMove1); }
    bool sliding(const Card& c) const { return engine->tweens().isRunning(c.currentMove); }
};
