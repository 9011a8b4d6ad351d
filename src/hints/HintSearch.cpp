// The search for useful moves. Listing mode appends hints to hintMoveList; probe mode only answers whether one
// exists, so it may stop at the first success. The reverse-foundation look-ahead tries its moves on the real
// piles and puts every card back before it returns.
#include <algorithm>
#include <optional>
#include <vector>

#include "cards/Card.h"
#include "cards/Pile.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "game/GameScript.h"

namespace {

int rankOf(const Card& card) { return static_cast<int>(card.rang); }
int suitOf(const Card& card) { return static_cast<int>(card.suit); }
bool isAce(const Card& card) { return card.rang == Card::Rang::As; }
bool isKing(const Card& card) { return card.rang == Card::Rang::King; }

// `upper` may lie on `lower` in the tableau: one rank higher and the other colour.
bool fitsOn(const Card& lower, const Card& upper) {
    return rankOf(upper) == rankOf(lower) + 1 && upper.isRed() != lower.isRed();
}

const char* suitName(Card::Suit suit) {
    static const char* const names[] = {"Diamond", "Heart", "Spade", "Club", "back", "leer"};
    return names[static_cast<int>(suit)];
}

bool isTableau(const CardTable& table, const Pile* pile) {
    return std::find(table.tablePile.begin(), table.tablePile.end(), pile) != table.tablePile.end();
}

// Where the first hint copy lands on a tableau pile: the place the move would give the first of `moving`.
engine::Vec3 landingOn(const Pile& target, const std::vector<Card*>& moving) {
    const Card* top = target.lastCard();
    if (!top) return target.position();
    std::vector<Card*> contents = target.cards;
    contents.insert(contents.end(), moving.begin(), moving.end());
    const engine::Vec2 place = target.restingPlaces(contents)[target.cards.size()];
    return {place.x, place.y, top->gameobject->position().z};
}

// Moving a run off a pile that would then be empty is only worth it while the empty pile would be the first
// one and not every king already lies at the bottom of a pile.
bool emptyingPileIsUseful(const DealState& deal) {
    return deal.emptySpaceBeforeReverseFoundationCheck == 0 && deal.kingSpaceBeforeReverseFoundationCheck != 4;
}

// A card the search considers moving: alone from the waste, with the cards above it from a tableau pile.
struct Mover {
    Card& card;
    Pile& from;
    bool fromWaste;
    bool fromTableau;

    bool single() const { return fromWaste || (fromTableau && from.lastCard() == &card); }
    std::vector<Card*> cards() const { return fromWaste ? std::vector<Card*>{&card} : from.getToEnd(&card); }
    // A king to an empty pile: from the waste, or with the cards above it when something lies below it.
    std::optional<HintMove::HintType> typeToEmpty(const Pile& target) const {
        if (&target == &from) return std::nullopt;
        if (fromWaste) return HintMove::HintType::F;
        if (fromTableau && from.firstCard() != &card) return HintMove::HintType::C;
        return std::nullopt;
    }
};

// The kind of moving the card onto a tableau card that takes it, or none when that gains nothing.
std::optional<HintMove::HintType> typeOnto(GameScript& game, const Mover& mover) {
    if (mover.fromWaste) return HintMove::HintType::F;
    if (!mover.fromTableau) return std::nullopt;
    Card* below = mover.from.getCardBefore(&mover.card);
    if (!below) return HintMove::HintType::C;
    if (!below->isVisible()) return HintMove::HintType::B;
    // Between two face-up runs a move is useful only when the card it leaves on top can go to its foundation.
    if (game.FindHintMoveToFundationForCard(*below, false)) return HintMove::HintType::D;
    return std::nullopt;
}

}  // namespace

void GameScript::searchHintMoves() {
    emptySpaceBeforeReverseFoundationCheck = 0;
    kingSpaceBeforeReverseFoundationCheck = 0;
    for (pileTable* pile : tablePile) {
        if (pile->count() == 0) ++emptySpaceBeforeReverseFoundationCheck;
        else if (isKing(*pile->cards.front())) ++kingSpaceBeforeReverseFoundationCheck;
        for (Card* card : pile->cards)
            if (card->isVisible()) FindHintMovesFor(*card, true);
    }
    if (Card* top = wastePile->lastCard()) FindHintMovesFor(*top, true);
    if (!isAutoCompleteButtonShown())
        for (pileSuit* foundation : suitPile) {
            Card* top = foundation->lastCard();
            if (top && !isAce(*top)) FindReverseFoundationHintMovesFor(*top, 0, true);
        }
    HintMove::InsertionSort<HintMove>(&hintMoveList,
                                      [](const HintMove& x, const HintMove& y) { return HintMove::Compare(x, y); });
}

bool GameScript::FindHintMovesFor(Card& card, bool addToHintMove) {
    Pile* const from = card.getPile();
    if (!from) return false;
    const Mover mover{card, *from, from == wastePile, isTableau(*this, from)};
    bool found = mover.single() && FindHintMoveToFundationForCard(card, addToHintMove);
    if (found && !addToHintMove) return true;
    for (pileTable* target : tablePile) {
        const Card* top = target->lastCard();
        std::optional<HintMove::HintType> type;
        if (!top && isKing(card)) type = mover.typeToEmpty(*target);
        else if (top && fitsOn(card, *top) && top->isVisible() && target != from) type = typeOnto(*this, mover);
        if (!type) continue;
        if (!addToHintMove) return true;
        std::vector<Card*> moving = mover.cards();
        const engine::Vec3 landing = landingOn(*target, moving);
        hintMoveList.emplace_back(std::move(moving), landing, *type, target);
        found = true;
    }
    return found;
}

bool GameScript::FindHintMoveToFundationForCard(Card& card, bool addToHintMove) {
    const Pile* const from = card.getPile();
    const auto type = from == wastePile ? HintMove::HintType::E : HintMove::HintType::A;
    bool found = false;
    for (pileSuit* foundation : suitPile) {
        if (foundation == from) continue;
        const Card* top = foundation->lastCard();
        const bool useful = top ? rankOf(*top) == rankOf(card) - 1 && foundation->cards.front()->suit == card.suit
                                : isAce(card) &&
                                      foundation->getPileName().find(suitName(card.suit)) != std::string::npos;
        if (!useful) continue;
        if (addToHintMove) hintMoveList.emplace_back(&card, foundation->position(), type, foundation);
        found = true;
    }
    return found;
}

bool GameScript::FindReverseFoundationHintMovesFor(Card& card, int profondeur, bool addHintMove) {
    const bool listing = addHintMove && profondeur == 0;
    Pile* const foundation = card.getPile();
    if (!foundation || foundation->lastCard() != &card) return false;
    bool found = false;
    for (pileTable* target : tablePile) {
        const Card* top = target->lastCard();
        const bool qualifies = top ? fitsOn(card, *top) && top->isVisible() : isKing(card);
        if (!qualifies) continue;
        foundation->cards.pop_back();
        target->addCard(&card);
        const bool useful = isReverseFoundationMoveUseful(card, profondeur + 1);
        target->cards.pop_back();
        foundation->addCard(&card);
        if (!useful) continue;
        if (!listing) return true;
        hintMoveList.emplace_back(&card, landingOn(*target, {&card}), HintMove::HintType::G, target);
        found = true;
    }
    return found;
}

bool GameScript::isReverseFoundationMoveUseful(Card& cardReversed, int profondeur) {
    const Card* waste = wastePile->lastCard();
    if (waste && fitsOn(*waste, cardReversed) && !isAce(*waste)) return true;
    for (const pileTable* pile : tablePile) {
        if (pile == cardReversed.getPile()) continue;
        for (Card* x : pile->cards)
            if (x->isVisible() && fitsOn(*x, cardReversed) && !isAce(*x) &&
                isMoveOnReversedCardUseful({x}, cardReversed, profondeur))
                return true;
    }
    // The card's own foundation first (its top is now one rank lower), then the others that fit on the card.
    const int ownSuit = suitOf(cardReversed);
    Card* own = suitPile[ownSuit]->lastCard();
    if (own && !isAce(*own) && FindReverseFoundationHintMovesFor(*own, profondeur, true)) return true;
    for (int i = 0; i < 4; ++i) {
        Card* top = suitPile[i]->lastCard();
        if (i == ownSuit || !top || isAce(*top) || !fitsOn(*top, cardReversed)) continue;
        if (FindReverseFoundationHintMovesFor(*top, profondeur, true)) return true;
    }
    return false;
}

bool GameScript::isMoveOnReversedCardUseful(const std::vector<Card*>& cards, const Card&, int) const {
    const Card* x = cards.front();
    const Card* below = x->getPile()->getCardBefore(x);
    if (!below) return emptyingPileIsUseful(*this);
    if (!below->isVisible()) return true;
    const Card* foundationTop = suitPile[suitOf(*below)]->lastCard();
    if (!foundationTop || rankOf(*foundationTop) != rankOf(*below) - 1) return false;
    const Card* waste = wastePile->lastCard();
    if (waste && waste->suit == below->suit && rankOf(*waste) == rankOf(*below) + 1) return true;
    const Card* belowBelow = x->getPile()->getCardBefore(below);
    if (!belowBelow) return emptyingPileIsUseful(*this);
    return !belowBelow->isVisible();
}

bool GameScript::isMoveAlreadyExist(const HintMove& pmove) const {
    return std::any_of(hintMoveList.begin(), hintMoveList.end(),
                       [&](const HintMove& hint) { return hint.isSameAs(pmove); });
}
