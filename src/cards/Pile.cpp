/*
 * Keeps a pile's ordered cards and places them on the table. The list operations change only the
 * vector and, on insertion, the card's link to its pile; they move nothing on the screen, so a
 * layout step has to follow. Fanned layouts take their places from restingPlaces, which asks a
 * TableauFan built from the current table measures. moveToPile only sets destinations and starts
 * tweens: it leaves both piles' lists as they were, so the cards must be transferred separately.
 */
#include "cards/Pile.h"

#include <algorithm>
#include <stdexcept>

#include "cards/Card.h"
#include "cards/TableauFan.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "cards/CardTable.h"

namespace {

// Pile markers share the card model's face size.
constexpr engine::Vec2 markerSize{12.8f, 7.2f};
constexpr float colliderDepth = 0.1f;

// The piles a dragged card may land on when they are empty.
bool takesDrops(const std::string& name) {
    return name.starts_with("PileTable") || name == "PileDiamond" || name == "PileHeart" || name == "PileSpade" ||
           name == "PileClub";
}

bool isFoundation(const std::string& name) {
    return name == "PileDiamond" || name == "PileHeart" || name == "PileSpade" || name == "PileClub";
}

TableauFan fanOf(CardTable& game) {
    const float cardHeight = game.landscape ? TableMetrics::cardHeightLandscape : TableMetrics::cardHeightPortrait;
    // Built afresh for each call, so a change of orientation, spacing or camera size counts from
    // the next layout on. Taking the negated orthographic size as the bottom edge relies on a
    // camera centred at y 0.
    return {game.cardHideYSpace, game.cardVisibleYSpace, -game.engine().camera().orthographicSize(), cardHeight / 2.0f};
}

}  // namespace

Pile::Pile(CardTable& game, engine::Vec3 position, std::string name) : game_(game) {
    const bool stock = name == "PileDeck";
    auto object = std::make_unique<engine::SceneObject>(name);
    object->setLocalScale(TableMetrics::cardScaleLandscape);
    object->addComponent<engine::Sprite>(game.pileMaterial, markerSize);
    // Other piles get no collider here; pileDeck adds one in its own constructor.
    if (takesDrops(name))
        object->addComponent<engine::BoxCollider>(engine::Vec3{markerSize.x, markerSize.y, colliderDepth});
    gameobject = game.table->addChild(std::move(object));
    gameobject->setPosition(position);
    if (stock) setOwnTexture("Textures/Piles/emptyPileDeck");
    else texture = game.pileMaterial->texture();
}

engine::Sprite& Pile::marker() const { return *gameobject->getComponent<engine::Sprite>(); }

void Pile::setOwnTexture(const std::string& path) {
    // Only the first call copies the material; later calls put their texture on that same copy.
    if (!ownMaterial_) {
        marker().setMaterial(std::make_shared<engine::Material>(marker().material()));
        ownMaterial_ = true;
    }
    texture = &game_.engine().resources().texture(path);
    marker().material().setTexture(texture);
}

void Pile::UpdateTexture(const std::string& path) { setOwnTexture(path); }

const std::string& Pile::getPileName() const { return gameobject->name(); }

engine::Vec3 Pile::position() const { return gameobject->position(); }

bool Pile::isSquared() const {
    const std::string& name = getPileName();
    return name == "PileDeck" || name == "PileWaste" || isFoundation(name);
}

// ---- List operations ----

void Pile::addCard(Card* card) {
    // The card is not taken out of its former pile's list, so remove it there first or both lists
    // will hold it.
    cards.push_back(card);
    card->setPile(this);
}

void Pile::addCards(const std::vector<Card*>& addList) {
    for (Card* card : addList) addCard(card);
}

Card* Pile::getCard() {
    if (cards.empty()) return nullptr;
    Card* top = cards.back();
    cards.pop_back();
    return top;
}

Card* Pile::lastCard() const { return cards.empty() ? nullptr : cards.back(); }

Card* Pile::firstCard() const { return cards.empty() ? nullptr : cards.front(); }

Card* Pile::topCard() const {
    if (cards.empty()) throw std::out_of_range("topCard of the empty pile " + getPileName());
    return cards.front();
}

// Takes from index 0, the opposite end from getCard, and throws on an empty pile through topCard
// where getCard returns null.
Card* Pile::getTopCard() {
    Card* bottom = topCard();
    cards.erase(cards.begin());
    return bottom;
}

Card* Pile::getCardBefore(const Card* card) const {
    auto it = std::find(cards.begin(), cards.end(), card);
    // Null stands for two cases: the card is the bottom one, or it is not in this pile.
    if (it == cards.end() || it == cards.begin()) return nullptr;
    return *(it - 1);
}

std::vector<Card*> Pile::getToEnd(const Card* card) const {
    auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end()) throw std::invalid_argument("card not in pile " + getPileName());
    return {it, cards.end()};
}

std::vector<Card*> Pile::removeToEnd(const Card* card) {
    std::vector<Card*> run = getToEnd(card);
    // The run is the tail of the list, so shortening the list by its length removes exactly those
    // cards: 5 cards with a run of 2 leave 3. An unknown card throws in getToEnd before anything
    // changes.
    cards.resize(cards.size() - run.size());
    return run;
}

std::vector<Card*> Pile::removeToEnd(int nbcards) {
    // Zero is allowed and gives an empty run.
    if (nbcards < 0 || nbcards > count())
        throw std::out_of_range("cannot take " + std::to_string(nbcards) + " cards from " + getPileName());
    std::vector<Card*> run(cards.end() - nbcards, cards.end());
    cards.resize(cards.size() - run.size());
    return run;
}

void Pile::removeCard(const Card* card) { std::erase(cards, card); }

void Pile::removeLastCard() {
    if (!cards.empty()) cards.pop_back();
}

void Pile::removeCards() {
    while (!cards.empty()) cards.pop_back();
}

void Pile::getVisibleCard(int& visible, int& hide) const {
    visible = static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const Card* c) { return c->isVisible(); }));
    hide = count() - visible;
}

// ---- Layout and animation ----

void Pile::initDraw() {
    const engine::Vec3 at = position();
    float z = at.z;
    for (Card* card : cards) {
        // Depth follows list order in steps of 0.01: on a marker at z 0 the third card rests at
        // -0.03.
        z -= 0.01f;
        card->destinationPosition = {at.x, at.y, z};
        card->gameobject->setPosition(card->destinationPosition);
        card->yDiff = 0.0f;
        card->xDiff = 0.0f;
    }
}

void Pile::moveToPile(Pile& p) { moveToPile(p, TableMetrics::moveTime); }

void Pile::moveToPile(Pile& p, float time) {
    const Card* last = p.lastCard();
    const engine::Vec3 target = p.position();
    // Stacking continues from the last card's destination, not its present position, which may
    // still carry the lift of a move in flight.
    float z = last ? last->destinationPosition.z : target.z;
    // The fan is worked out for both piles' cards together, because the arriving ones can shrink
    // the steps between those already there.
    std::vector<Card*> contents = p.cards;
    contents.insert(contents.end(), cards.begin(), cards.end());
    const std::vector<engine::Vec2> places = p.restingPlaces(contents);
    // The target's list is still without the newcomers, so this uses only the leading places and
    // closes up the cards already there.
    p.slideToRestingPlaces(places, time, 0.0f);
    auto& tweens = game_.engine().tweens();
    // Newcomers take the places after the existing cards: with 3 in the target, the first one gets
    // places[3].
    std::size_t index = p.cards.size();
    for (Card* card : cards) {
        const float y = places[index++].y;
        card->cancelAllMoves();
        const engine::Vec3 now = card->gameobject->position();
        // The lift starts from the old resting depth, so repeated moves don't add up: a card
        // resting at z -0.05 flies at -0.65. This must come before destinationPosition is
        // overwritten below.
        card->gameobject->setPosition({now.x, now.y, card->destinationPosition.z + TableMetrics::overTheTop});
        z -= 0.01f;
        card->destinationPosition = {target.x, y, z};
        card->yDiff = y - target.y;
        card->xDiff = 0.0f;
        engine::TweenOptions o;
        o.duration = time;
        o.ease = TableMetrics::moveEaseType;
        o.time = engine::TimeKind::Real;
        // The callback holds a bare pointer, so the card must outlive its tween or have it
        // cancelled.
        o.onComplete = [card] { card->moveDone(); };
        // The tween keeps the lifted z to its end; the new resting depth is already in
        // destinationPosition when moveDone runs.
        const engine::Vec3 to{target.x, y, card->gameobject->position().z};
        card->currentMove = tweens.move(*card->gameobject, to, std::move(o));
    }
}

std::vector<engine::Vec2> Pile::restingPlaces(std::span<Card* const> contents) const {
    const engine::Vec3 at = position();
    std::vector<engine::Vec2> places(contents.size(), engine::Vec2{at.x, at.y});
    if (isSquared()) return places;
    const std::vector<float> ys = fanOf(game_).restingYs(at.y, contents);
    for (std::size_t i = 0; i < places.size(); ++i) places[i].y = ys[i];
    return places;
}

float Pile::fanScale(std::span<Card* const> contents) const {
    return isSquared() ? 1.0f : fanOf(game_).scaleFor(position().y, contents);
}

void Pile::slideToRestingPlaces(const std::vector<engine::Vec2>& places, float time, float delay) {
    if (isSquared()) return;
    for (std::size_t i = 0; i < cards.size() && i < places.size(); ++i) {
        Card& card = *cards[i];
        const engine::Vec3& rest = card.destinationPosition;
        // A card whose destination already matches is left alone, so a move to that same place
        // keeps running.
        if (rest.x != places[i].x || rest.y != places[i].y) card.slideInPile(places[i], time, delay);
    }
}

void Pile::slideToRestingPlaces() { slideToRestingPlaces(restingPlaces(), TableMetrics::moveTime, 0.0f); }

void Pile::WrongMove() {
    for (Card* card : cards) card->WrongMove();
}
