// What the cards and piles need of the game that holds them: the engine, the table object with its shared
// materials, the piles, the source of chance, and the touch handlers the game gives each card and the stock.
#pragma once

#include <array>
#include <memory>

#include "cards/GameRandom.h"
#include "cards/TableMetrics.h"

namespace engine {
class Engine;
class Material;
class SceneObject;
}  // namespace engine

class CardTouch;
class StockTouch;
class pileDeck;
class pileWaste;
class pileTable;
class pileSuit;

class CardTable : public TableMetrics {
public:
    virtual ~CardTable() = default;

    virtual engine::Engine& engine() = 0;
    virtual GameRandom& random() = 0;
    // Adds the touch handler every card carries to `object`, not yet tied to its card.
    virtual CardTouch* addCardTouch(engine::SceneObject& object) = 0;
    // Adds the stock's touch handler to its marker.
    virtual StockTouch* addStockTouch(engine::SceneObject& object) = 0;

    // ---- The piles (owned by the game's pileList) ----
    pileDeck* deckPile = nullptr;
    pileWaste* wastePile = nullptr;
    std::array<pileTable*, 7> tablePile{};
    std::array<pileSuit*, 4> suitPile{};

    // ---- Appearance ----
    bool HDCards = true;
    // The world object the cards and pile markers hang under.
    engine::SceneObject* table = nullptr;
    // Materials shared by design: one back for all 52 cards, one empty-pile image for the plain piles.
    std::shared_ptr<engine::Material> cardBackMaterial;
    std::shared_ptr<engine::Material> pileMaterial;
};
