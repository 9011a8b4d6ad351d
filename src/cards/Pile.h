// A pile of cards on the table: the ordered list (index 0 is the bottom card) and the marker that shows its place.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Vec3.h"

namespace engine {
class Material;
class Sprite;
class Texture;
}  // namespace engine

class Card;
class CardTable;

class Pile {
public:
    // Creates the marker named `name` under the table object at `position`.
    Pile(CardTable& game, engine::Vec3 position, std::string name);
    // The marker belongs to the scene tree; the cards belong to the game.
    virtual ~Pile() = default;
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;

    // List operations. None of the removals changes a card's `pile`; the next insertion does.
    void addCard(Card* card);
    void addCards(const std::vector<Card*>& addList);
    Card* getCard();
    Card* getLastCard() { return getCard(); }
    Card* lastCard() const;
    Card* firstCard() const;
    // The bottom card; throws std::out_of_range on an empty pile.
    Card* topCard() const;
    Card* getTopCard();
    Card* getCardBefore(const Card* card) const;
    // From `card` to the top, bottom first; throws std::invalid_argument when `card` is not in the pile.
    std::vector<Card*> getToEnd(const Card* card) const;
    std::vector<Card*> removeToEnd(const Card* card);
    // The top `nbcards` cards, bottom first; throws std::out_of_range when the pile holds fewer.
    std::vector<Card*> removeToEnd(int nbcards);
    void removeCard(const Card* card);
    void removeLastCard();
    void removeCards();
    void Clear() { cards.clear(); }
    int count() const { return static_cast<int>(cards.size()); }
    std::vector<Card*>& getCardList() { return cards; }
    const std::vector<Card*>& getCardList() const { return cards; }
    const std::string& getPileName() const;
    void getVisibleCard(int& visible, int& hide) const;

    // Layout and animation.
    virtual void drawDeck() {}
    virtual void initDraw();
    void moveToPile(Pile& pile);
    void moveToPile(Pile& pile, float time);
    void WrongMove();
    void UpdateTexture(const std::string& path);

    engine::Vec3 position() const;
    // Stock, waste and foundations hold their cards squarely; tableau piles fan them downward.
    bool isSquared() const;

    // Where each card rests (x, y), bottom first, when the pile holds `contents`, which may name cards still on
    // their way to it. Every placement of a card in a pile goes through here; its depth is the stacking order's.
    // A squared pile keeps every card on its marker (the waste's fan is laid over that by the stock rules).
    std::vector<engine::Vec2> restingPlaces(std::span<Card* const> contents) const;
    std::vector<engine::Vec2> restingPlaces() const { return restingPlaces(cards); }
    // What the pile's fan steps are multiplied by when it holds `contents`: 1 wherever they fit on the screen.
    float fanScale(std::span<Card* const> contents) const;
    // Slides each card of the pile whose resting place among `places` differs from its destination there; a
    // squared pile has nothing to slide.
    void slideToRestingPlaces(const std::vector<engine::Vec2>& places, float time, float delay);
    // The same for the pile's own contents, after cards left it.
    void slideToRestingPlaces();

    engine::SceneObject* gameobject = nullptr;
    const engine::Texture* texture = nullptr;
    std::vector<Card*> cards;

protected:
    // Shows `path` on a material of this marker's own (so a shared pile material stays untouched).
    void setOwnTexture(const std::string& path);
    engine::Sprite& marker() const;
    CardTable& game_;

private:
    bool ownMaterial_ = false;
};
