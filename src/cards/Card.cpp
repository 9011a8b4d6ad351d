/*
 * Builds a card's scene object with its two faces and runs its flips, moves and shakes as tweens.
 * The card's own state changes at once and the picture catches up: frontVisible and
 * destinationPosition already hold the result while a tween is running, and other cards are placed
 * by them. A move cancels the moves before it, sets the new destination and starts a tween whose
 * completion puts the object exactly there. Flips have their own handle and run independently of
 * moves.
 */
#include "cards/Card.h"

#include <algorithm>
#include <vector>

#include "cards/Pile.h"
#include "cards/pileDrag.h"
#include "cards/pileWaste.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "cards/CardTable.h"
#include "cards/CardTouch.h"

namespace {

// The card model's face: 12.8 x 7.2 at scale 1, so the landscape scale (0.07, 0.178) gives 0.896 x 1.2816.
constexpr engine::Vec2 faceSize{12.8f, 7.2f};
constexpr float colliderDepth = 0.1f;
constexpr float hintLift = 2.5f;

// The tweens of a card share these options; `done` may be empty, as it is for the legs of the
// shake.
engine::TweenOptions realTime(float time, engine::Ease ease, float delay, std::function<void()> done) {
    engine::TweenOptions o;
    o.duration = time;
    o.delay = delay;
    o.ease = ease;
    o.time = engine::TimeKind::Real;
    o.onComplete = std::move(done);
    return o;
}

// Index 0 is the back and 1 the front, which is the order in which buildObject creates the
// children; changing that order would swap the images.
engine::Sprite& face(engine::SceneObject* object, std::size_t index) {
    return *object->child(index)->getComponent<engine::Sprite>();
}

}  // namespace

std::string Card::identifierOf(Suit suit, Rang rang) {
    // The queen of spades gives 12 + 2 * 13 = 38; the ace of diamonds gives 1 and is padded to
    // "01".
    const int number = static_cast<int>(rang) + static_cast<int>(suit) * 13;
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string Card::objectNameOf(Suit suit, Rang rang) {
    return std::to_string(static_cast<int>(suit)) + "_" + std::to_string(static_cast<int>(rang));
}

// The order matters: buildObject makes the sprites and loadImages finds the textures that
// setTexture then puts on them.
Card::Card(Suit s, Rang r, CardTable& gameScript) : suit(s), rang(r), game_(gameScript) {
    buildObject(true);
    generateStrindId();
    loadImages();
    setTexture();
}

// The set numbers are copied first because the image paths depend on them. Position, rotation and
// scale come from the source's object as it stands now, even in mid-move; pile, frontVisible and
// destinationPosition are not taken over and keep their defaults.
Card::Card(const Card& card, CardTable& gameScript, bool forHintMode)
    : cardSet(card.cardSet), backSet(card.backSet), suit(card.suit), rang(card.rang), game_(gameScript) {
    buildObject(!forHintMode);
    generateStrindId();
    loadImages();
    const engine::Vec3 at = card.gameobject->position();
    gameobject->setPosition({at.x, at.y, forHintMode ? at.z - hintLift : at.z});
    gameobject->setLocalEulerAngles(card.gameobject->localEulerAngles());
    gameobject->setLocalScale(card.gameobject->localScale());
    setTexture();
}

void Card::buildObject(bool wireTouch) {
    auto object = std::make_unique<engine::SceneObject>(objectNameOf(suit, rang));
    object->setLocalScale(TableMetrics::cardScaleLandscape);
    object->addComponent<engine::BoxCollider>(engine::Vec3{faceSize.x, faceSize.y, colliderDepth});
    CardTouch* handler = game_.addCardTouch(*object);
    auto* backFace = object->createChild("Back");
    backFace->addComponent<engine::Sprite>(game_.cardBackMaterial, faceSize);
    auto* frontFace = object->createChild("Front");
    // Turned half a turn so that it faces the viewer when the card stands at -180 degrees.
    frontFace->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // The front gets a material of its own, since its image differs from card to card; setTexture
    // fills it in.
    frontFace->addComponent<engine::Sprite>(std::make_shared<engine::Material>(), faceSize);
    // The table object takes ownership here and gameobject stays a plain pointer into the scene
    // tree. The touch handler is wired only afterwards, when the card can already reach its
    // object.
    gameobject = game_.table->addChild(std::move(object));
    if (wireTouch) handler->wire(*this);
}

const std::string& Card::objectName() const { return gameobject->name(); }

CardTouch* Card::dragHandler() const { return gameobject->getComponent<CardTouch>(); }

void Card::setTouchEnable(bool enable) {
    if (CardTouch* handler = dragHandler()) handler->touchable = enable;
}

std::string Card::frontCardPath() const {
    const std::string quality = game_.HDCards ? "HD" : "SD";
    // Sets 3 and 6 have their own image for each rank; the others share the number cards of set 0.
    // With set 2 the seven of hearts comes from "Set0/1_7" and the jack from "Set2/1_11".
    const bool ownFace = cardSet == 3 || cardSet == 6 || rang >= Rang::Jack;
    const std::string set = ownFace ? std::to_string(cardSet) : "0";
    return "Textures/Cards/" + quality + "/Set" + set + "/" + objectNameOf(suit, rang);
}

std::string Card::backCardPath() const {
    return "Textures/Backs/" + std::string(game_.HDCards ? "HD" : "SD") + "/back" + std::to_string(backSet);
}

void Card::loadImages() {
    auto& resources = game_.engine().resources();
    front = &resources.texture(frontCardPath());
    back = &resources.texture(backCardPath());
}

void Card::setTexture() {
    face(gameobject, 0).material().setTexture(back);
    face(gameobject, 1).material().setTexture(front);
}

void Card::setCardSet(int set) {
    // Stored before the path is built, because frontCardPath reads it.
    cardSet = set;
    front = &game_.engine().resources().texture(frontCardPath());
    face(gameobject, 1).material().setTexture(front);
}

void Card::setBack(int pbackSet) {
    backSet = pbackSet;
    back = &game_.engine().resources().texture(backCardPath());
    face(gameobject, 0).material().setTexture(back);
}

// Leaves cardSet alone, so a later setCardSet brings the regular image back.
void Card::changeFrontTexture(const std::string& path) {
    front = &game_.engine().resources().texture(path);
    face(gameobject, 1).material().setTexture(front);
}

void Card::destroyMaterials() {
    for (std::size_t i = 0; i < 2; ++i) {
        face(gameobject, i).setMaterial(std::make_shared<engine::Material>());
        face(gameobject, i).setEnabled(false);
    }
}

void Card::destroyObject() {
    // The completion callbacks hold a pointer to this card, so its tweens must end before the card
    // is discarded.
    game_.engine().tweens().cancelAll(*gameobject);
    gameobject->destroy();
}

// ---- Flips ----

void Card::flip() { flip(TableMetrics::flipTime * 0.5f, 0.0f); }

void Card::flip(float time) { flip(time, 0.0f); }

void Card::flip(float time, float delay) {
    auto& tweens = game_.engine().tweens();
    if (tweens.isRunning(currentRotate)) tweens.cancel(currentRotate);
    const bool wasVisible = frontVisible;
    // Switched at once, even when the turn is delayed, so isVisible tells the side the card will
    // show. The target below is an absolute angle, so a second flip in mid-turn heads back to the
    // right end position.
    frontVisible = !frontVisible;
    const engine::Vec3 to{0.0f, wasVisible ? 0.0f : -180.0f, 0.0f};
    currentRotate = tweens.rotate(*gameobject, to, realTime(time, engine::Ease::Linear, delay, [this] { flipDone(); }));
}

void Card::flipWithoutAnimation() {
    frontVisible = !frontVisible;
    gameobject->setLocalEulerAngles({0.0f, frontVisible ? -180.0f : 0.0f, 0.0f});
}

// ---- Moves ----

void Card::moveToPile(Pile& p) {
    moveToPile(p, TableMetrics::moveTime, TableMetrics::moveEaseType, true, 0.0f, TableMetrics::overTheTop, 0.0f);
}

void Card::moveToPile(Pile& p, float delay) {
    moveToPile(p, TableMetrics::moveTime, TableMetrics::moveEaseType, true, 0.0f, TableMetrics::overTheTop, delay);
}

void Card::moveToPile(Pile& p, float delay, bool onTheTop) {
    moveToPile(p, TableMetrics::moveTime, TableMetrics::moveEaseType, onTheTop, 0.0f, TableMetrics::overTheTop, delay);
}

void Card::moveToPile(Pile& p, float time, engine::Ease easeType, bool onTheTop) {
    moveToPile(p, time, easeType, onTheTop, 0.0f, TableMetrics::overTheTop, 0.0f);
}

void Card::moveToPile(Pile& p, float time, engine::Ease easeType, bool onTheTop, float diffX) {
    moveToPile(p, time, easeType, onTheTop, diffX, TableMetrics::overTheTop, 0.0f);
}

void Card::moveToPile(Pile& p, float time, engine::Ease easeType, bool onTheTop, float diffX, float z) {
    moveToPile(p, time, easeType, onTheTop, diffX, z, 0.0f);
}

void Card::moveToPile(Pile& p, float time, engine::Ease easeType, bool onTheTop, float diffX, float z, float delay) {
    cancelAllMoves();
    // Remembers the last resting place, not where the object happens to be, so that
    // moveToPreviousPosition can return to it after a drag.
    previousPosition = destinationPosition;
    const Card* last = p.lastCard();
    const engine::Vec3 marker = p.position();
    // Taken from the last card's destination because that card may still be travelling. Each card
    // rests 0.01 in front of the one below: on an empty pile with its marker at z 0 the first lies
    // at -0.01, the next at -0.02.
    const float restZ = last ? last->destinationPosition.z : marker.z;
    // The card is not in the pile yet, so the fan is laid out for a copy of the contents with this
    // card at the end; places.back() is therefore its own place.
    std::vector<Card*> contents = p.cards;
    contents.push_back(this);
    const std::vector<engine::Vec2> places = p.restingPlaces(contents);
    // Joining may close up the pile's fan: the cards already there slide along with this one.
    p.slideToRestingPlaces(places, time, delay);
    const float y = places.back().y;
    const engine::Vec3 now = gameobject->position();
    // Only the depth jumps: `z` is added to the old resting depth, while x and y stay put for the
    // tween to start from.
    gameobject->setPosition({now.x, now.y, previousPosition.z + z});
    destinationPosition = {marker.x + diffX, y, restZ - 0.01f};
    // Measured from the marker of `p` directly, as refreshDiffs would use the pile the card is
    // still assigned to.
    yDiff = y - marker.y;
    xDiff = destinationPosition.x - marker.x;
    // With onTheTop the card keeps its lifted depth for the whole way and moveDone drops it to its
    // resting depth; otherwise the tween itself brings it there.
    const float travelZ = onTheTop ? gameobject->position().z : destinationPosition.z;
    startMoveToDestination(time, easeType, travelZ, delay);
}

void Card::startMoveToDestination(float time, engine::Ease ease, float z, float delay) {
    const engine::Vec3 to{destinationPosition.x, destinationPosition.y, z};
    currentMove = game_.engine().tweens().move(*gameobject, to, realTime(time, ease, delay, [this] { moveDone(); }));
}

void Card::moveDone() { gameobject->setPosition(destinationPosition); }

void Card::cancelAllMoves() {
    auto& tweens = game_.engine().tweens();
    // Handles may be -1 or belong to finished tweens, so only running ones are cancelled.
    // currentRotate is left out, which lets a flip continue through a move.
    for (int handle : {currentMove, wrongMove1, wrongMove2, wrongMove3})
        if (tweens.isRunning(handle)) tweens.cancel(handle);
}

void Card::cancelMove() { cancelMove(TableMetrics::moveTime); }

void Card::cancelMove(float time) {
    cancelAllMoves();
    const engine::Vec3 now = gameobject->position();
    // Lifted relative to its resting depth for the trip back; x and y stay where the card was let
    // go.
    gameobject->setPosition({now.x, now.y, destinationPosition.z + TableMetrics::overTheTop});
    refreshDiffs();
    startMoveToDestination(time, TableMetrics::moveEaseType, gameobject->position().z, 0.0f);
}

void Card::slideInPile(engine::Vec2 place, float time, float delay) {
    cancelAllMoves();
    previousPosition = destinationPosition;
    // Keeping the depth preserves the stacking order of the pile, since only the spacing of the
    // fan changes.
    destinationPosition = {place.x, place.y, destinationPosition.z};
    refreshDiffs();
    // A card still on its way keeps travelling in front; it settles to its depth when it arrives.
    const float z = std::min(gameobject->position().z, destinationPosition.z);
    startMoveToDestination(time, TableMetrics::moveEaseType, z, delay);
}

void Card::moveToPreviousPosition() {
    // Must be set before cancelMove, which sends the card to destinationPosition.
    destinationPosition = previousPosition;
    cancelMove(TableMetrics::moveTime);
}

void Card::refreshDiffs() {
    // A card without a pile has no marker to measure from and keeps its old offsets.
    if (!pile) return;
    const engine::Vec3 marker = pile->position();
    yDiff = destinationPosition.y - marker.y;
    xDiff = destinationPosition.x - marker.x;
}

// ---- Waste fan ----

void Card::groupInWastePile() { ungroupInWastePile(-2.0f * game_.cardWasteXSpace); }

// `x` is the offset from the waste marker. groupInWastePile passes minus two spacings, so a
// spacing of 0.25 gives -0.5.
void Card::ungroupInWastePile(float x) {
    cancelAllMoves();
    previousPosition = destinationPosition;
    const engine::Vec3 waste = game_.wastePile->position();
    destinationPosition = {waste.x + x, waste.y, destinationPosition.z};
    refreshDiffs();
    startMoveToDestination(TableMetrics::flipTime, TableMetrics::flipEaseType, destinationPosition.z, 0.0f);
}

// ---- Wrong-move shake ----

void Card::WrongMove() {
    // During a drag the card belongs to the drag pile, so its origin is asked from there; for
    // another pile, or none, the cast gives null and the card counts as not from the waste.
    const auto* drag = dynamic_cast<const pileDrag*>(pile);
    const Pile* source = drag ? drag->getSourcePile() : nullptr;
    const bool fromWaste = source && source->getPileName() == "PileWaste";
    // A card still on its way is not interrupted by the shake, unless it was dragged from the
    // waste.
    if (!fromWaste && game_.engine().tweens().isRunning(currentMove)) return;
    cancelAllMoves();
    const float d = game_.screenHeight > game_.screenWidth ? 0.05f : 0.028f;
    // The legs are started together and follow one another through their delays: right, left, then
    // back to the middle. For a destination x of 1 on a portrait screen they go to 1.05, 0.95 and
    // 1, so the card ends at its resting place even if a move was cancelled above.
    wrongMove1 = shakeLeg(destinationPosition.x + d, 0.0f);
    wrongMove2 = shakeLeg(destinationPosition.x - d, TableMetrics::wrongTime);
    wrongMove3 = shakeLeg(destinationPosition.x, 2.0f * TableMetrics::wrongTime);
}

int Card::shakeLeg(float x, float delay) {
    const engine::Vec3 to{x, destinationPosition.y, destinationPosition.z};
    return game_.engine().tweens().move(*gameobject, to,
                                        realTime(TableMetrics::wrongTime, engine::Ease::OutQuint, delay, {}));
}
