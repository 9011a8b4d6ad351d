// A pile of cards on the table: the ordered list (index 0 is the bottom card) and the marker that shows its place.
#pragma once

#include <memory>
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
