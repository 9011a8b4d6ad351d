// One of the 52 playing cards: its identity, its two images and the animations that bring it to its place.
#pragma once

#include <string>

#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Vec3.h"

namespace engine {
class Texture;
}  // namespace engine
namespace persistence {
struct SerializableCard;
}

class CardTable;
class Pile;
class CardTouch;

class Card {
public:
    enum class Suit { Diamond = 0, Heart = 1, Spade = 2, Club = 3, back = 4, leer = 5 };
    enum class Rang { As = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

    // A new card of the deck, placed under the table object with its images applied.
    Card(Suit suit, Rang rang, CardTable& gameScript);
    // A look-alike of `card` for the hint animation (floating 2.5 in front, touch left unwired) or,
    // with `forHintMode` false, a fully wired copy.
    Card(const Card& card, CardTable& gameScript, bool forHintMode);
    // A card of a saved game, placed at its saved destination; a saved set number 0 means set 1.
    // Throws std::invalid_argument for a record without positions or with a suit or rank out of range.
    Card(const persistence::SerializableCard& card, CardTable& gameScript);

    // The visual object belongs to the scene tree, which frees it with the scene; see destroyObject().
    ~Card() = default;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // Identity.
    Suit hasSuit() const { return suit; }
    Rang hasRang() const { return rang; }
    bool isRed() const { return suit == Suit::Diamond || suit == Suit::Heart; }
    bool isVisible() const { return frontVisible; }
    void setPile(Pile* p) { pile = p; }
    Pile* getPile() const { return pile; }
    void setTouchEnable(bool enable);
    // The card's touch handler (a DragCard in play).
    CardTouch* dragHandler() const;
    // The saved form of this card.
    persistence::SerializableCard SerializableCard() const;
    const std::string& objectName() const;

    // Images.
    std::string frontCardPath() const;
    std::string backCardPath() const;
    void setTexture();
    void setCardSet(int set);
    void setBack(int pbackSet);
    void changeFrontTexture(const std::string& path);
    // Lets go of both face materials (the copy then draws nothing), before a hint copy is discarded.
    void destroyMaterials();
    // Removes the visual object from the scene at the end of the frame (hint copies are discarded this way).
    void destroyObject();

    // Flips about the vertical axis: 0 degrees shows the back, -180 the front.
    void flip();
    void flip(float time);
    void flip(float time, float delay);
    void flipWithoutAnimation();
    void flipDone() {}

    // Moves toward `pile`; the caller adds the card to the pile afterwards.
    void moveToPile(Pile& pile);
    void moveToPile(Pile& pile, float delay);
    void moveToPile(Pile& pile, float delay, bool onTheTop);
    void moveToPile(Pile& pile, float time, engine::Ease easeType, bool onTheTop);
    void moveToPile(Pile& pile, float time, engine::Ease easeType, bool onTheTop, float diffX);
    void moveToPile(Pile& pile, float time, engine::Ease easeType, bool onTheTop, float diffX, float z);
    void moveToPile(Pile& pile, float time, engine::Ease easeType, bool onTheTop, float diffX, float z, float delay);
    void moveDone();
    void cancelAllMoves();
    void cancelMove();
    void cancelMove(float time);
    void moveToPreviousPosition();
    // Slides to a new resting place in the pile that holds it (its fan closed up or opened), keeping its depth.
    void slideInPile(engine::Vec2 place, float time, float delay);

    // Waste fan.
    void groupInWastePile();
    void ungroupInWastePile(float x);

    // The short sideways shake of a refused drop.
    void WrongMove();

    // Fields, in the order the game describes a card.
    engine::SceneObject* gameobject = nullptr;
    const engine::Texture* front = nullptr;
    const engine::Texture* back = nullptr;
    int cardSet = 1;
    int backSet = 1;
    Pile* pile = nullptr;
    bool frontVisible = false;
    engine::Vec3 destinationPosition{};
    engine::Vec3 previousPosition{};
    float yDiff = 0.0f;
    float xDiff = 0.0f;
    int currentMove = -1;
    int currentRotate = -1;
    int wrongMove1 = -1;
    int wrongMove2 = -1;
    int wrongMove3 = -1;
    std::string stringId;
    Suit suit = Suit::Diamond;
    Rang rang = Rang::As;

    // Two characters: rang + suit x 13, zero-padded ("01" ace of diamonds .. "52" king of clubs).
    static std::string identifierOf(Suit suit, Rang rang);
    // "{suit}_{rank}", e.g. "0_1" for the ace of diamonds: names the object and its face image.
    static std::string objectNameOf(Suit suit, Rang rang);

private:
    void generateStrindId() { stringId = identifierOf(suit, rang); }
    void buildObject(bool wireTouch);
    void loadImages();
    void startMoveToDestination(float time, engine::Ease ease, float z, float delay);
    void refreshDiffs();
    int shakeLeg(float x, float delay);

    CardTable& game_;
};
