// The piles made at the scene start, cards placed for the arrangement, the waste fan turned for the shape.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardTouch.h"
#include "cards/pileDeck.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "cards/pileDrag.h"

// pileList owns the piles, while deckPile, wastePile, tablePile and suitPile only point at them.
// The pointers stay valid as the list grows, because the piles themselves don't move.
void GameScript::generatePiles() {
    const engine::Vec3 origin{};
    auto deck = std::make_unique<pileDeck>(*this, origin, "PileDeck");
    deckPile = deck.get();
    pileList.push_back(std::move(deck));
    auto waste = std::make_unique<pileWaste>(*this, origin, "PileWaste");
    wastePile = waste.get();
    pileList.push_back(std::move(waste));
    // Created from 7 down to 1, which sets their order in pileList, yet stored by number:
    // tablePile[0] is PileTable1.
    for (int i = 7; i >= 1; --i) {
        auto pile = std::make_unique<pileTable>(*this, origin, "PileTable" + std::to_string(i));
        tablePile[i - 1] = pile.get();
        pileList.push_back(std::move(pile));
    }
    static const char* const names[4] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    static const char* const images[4] = {"Piles/emptyPileCarreau", "Piles/emptyPileCoeur", "Piles/emptyPilePique",
                                          "Piles/emptyPileTrefle"};
    for (int s = 0; s < 4; ++s) {
        // s picks the name, the image and the Suit value alike, so both arrays must keep the order
        // of the enum.
        auto pile = std::make_unique<pileSuit>(*this, origin, names[s], images[s], static_cast<pileSuit::Suit>(s));
        suitPile[s] = pile.get();
        pileList.push_back(std::move(pile));
    }
    pileGenerated = true;
}

void GameScript::endDragsBeforeLayout() {
    const engine::Touch at{engine_.input().position()};
    for (const auto& card : cardList) {
        CardTouch* handler = card->dragHandler();
        if (handler && handler->holdsCards()) handler->touchEnded(at, false);
    }
}

void GameScript::updateCardsAndPiles(bool inLandscape) {
    endDragsBeforeLayout();
    const engine::Vec3 scale = inLandscape ? cardScaleLandscape : cardScalePortrait;
    const bool won = gameState == GameState::gamewon;
    for (const auto& pile : pileList) {
        pile->gameobject->setLocalScale(scale);
        const bool waste = pile.get() == wastePile;
        // When three cards are drawn the whole waste moves two fan steps left;
        // fanWasteForDrawThree then moves the top cards right again. With one card drawn the shift
        // is zero.
        const float wasteShift = waste ? cardWasteXSpace * static_cast<float>(cardsToDraw - 1) : 0.0f;
        const std::vector<engine::Vec2> places = pile->restingPlaces();
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Places and cards are matched by index, so restingPlaces must not return more places
            // than the pile has cards.
            Card* card = pile->cards[i];
            // A move still running would pull the card away from the place set below.
            card->cancelAllMoves();
            // The depth is kept from the card's destination, as the resting places have only x and
            // y.
            const engine::Vec3 slot{places[i].x - wasteShift, places[i].y, card->destinationPosition.z};
            if (won) {
                engine_.tweens().cancelAll(*card->gameobject);
                card->gameobject->setPosition({50.0f, 50.0f, 0.0f});
            } else {
                card->gameobject->setPosition(slot);
            }
            card->destinationPosition = slot;
            card->previousPosition = slot;
            card->gameobject->setLocalScale(scale);
        }
    }
    fanWasteForDrawThree();
}

// With three visible cards the top one moves two steps right, the next one step and the third
// stays. The steps are added to the current positions, so the cards must have been laid out afresh
// before each call.
void GameScript::fanWasteForDrawThree() {
    if (cardsToDraw != 3 || wastePile->count() == 0) return;
    int n = nbVisibleCardOnWaste - 1;
    for (auto it = wastePile->cards.rbegin(); it != wastePile->cards.rend() && n >= 1; ++it, --n) {
        Card* card = *it;
        engine::Vec3 p = card->gameobject->position();
        p.x += cardWasteXSpace * static_cast<float>(n);
        card->gameobject->setPosition(p);
        card->destinationPosition = p;
    }
}

void GameScript::correctOrientationPileWasteToLandscape() {
    if (isRightHand) return;
    engine::Vec3 p = wastePile->position();
    // The two extra fan steps match the shift updateCardsAndPiles takes off the waste cards when
    // three are drawn.
    p.x = cardsToDraw == 3 ? 2.0f * cardWasteXSpace - 4.4f : -4.4f;
    wastePile->gameobject->setPosition(p);
}

void GameScript::correctOrientationPileWasteToPortrait() {
    if (isRightHand) return;
    engine::Vec3 p = wastePile->position();
    p.x = cardsToDraw == 3 ? -2.06f : -3.06f;
    wastePile->gameobject->setPosition(p);
}

bool GameScript::isKindleModel(std::string model) {
    // Works on the by-value copy, so the caller's string keeps its case. The unsigned char matters
    // because tolower is undefined for negative values.
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    return model.find("amazon") != std::string::npos || model.starts_with("kf") || model.starts_with("kindle fire") ||
           model.starts_with("fire hd");
}

bool GameScript::isKindle() const { return isKindleModel(engine_.device().model); }
