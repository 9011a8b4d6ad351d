// Where cards may go: lookups by name, the legality test, tap and drop targets, and the no-more-moves probes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "cards/Card.h"
#include "cards/CardTouch.h"
#include "cards/Pile.h"
#include "cards/pileDeck.h"
#include "cards/pileDrag.h"
#include "cards/pileSuit.h"
#include "cards/pileTable.h"
#include "cards/pileWaste.h"
#include "engine/SceneObject.h"
#include "game/GameScript.h"

namespace {

bool isFoundationName(const std::string& name) {
    return name == "PileDiamond" || name == "PileHeart" || name == "PileSpade" || name == "PileClub";
}

bool isTableauName(const std::string& name) {
    // The length check makes name[9] valid and the digit range keeps getPile's index within 0 to
    // 6: "PileTable7" gives 6.
    return name.size() == 10 && name.starts_with("PileTable") && name[9] >= '1' && name[9] <= '7';
}

const char* suitName(Card::Suit suit) {
    // Indexed by the enumerator's value, so the order must follow Card::Suit. foundationTakes
    // looks for these words inside the pile names, such as "Heart" in "PileHeart".
    static const char* const names[] = {"Diamond", "Heart", "Spade", "Club", "back", "leer"};
    return names[static_cast<int>(suit)];
}

// An empty foundation takes the ace of the suit in its own name; after that it takes the next rank
// of the suit of its first card. On a 5 of hearts only the 6 of hearts fits.
bool foundationTakes(const Pile& foundation, const Card& card) {
    const Card* top = foundation.lastCard();
    if (!top)
        return card.rang == Card::Rang::As && foundation.getPileName().find(suitName(card.suit)) != std::string::npos;
    return static_cast<int>(card.rang) == static_cast<int>(top->rang) + 1 && card.suit == foundation.firstCard()->suit;
}

// An empty column takes only a king. Otherwise the top card must be face up, one rank higher and
// of the other colour, as a red 8 is for a black 7. Only the run's base is tested; the order
// within the run is taken for granted.
bool tableauTakes(const Pile& tableau, const Card& base) {
    const Card* top = tableau.lastCard();
    if (!top) return base.rang == Card::Rang::King;
    return top->isVisible() && static_cast<int>(top->rang) == static_cast<int>(base.rang) + 1 &&
           top->isRed() != base.isRed();
}

}  // namespace

Pile* GameScript::getPile(const std::string& pile) const {
    if (pile == "PileDeck") return deckPile;
    if (pile == "PileWaste") return wastePile;
    if (isTableauName(pile)) return tablePile[pile[9] - '1'];
    // The position here is the index into suitPile, so both must keep the same suit order.
    static const char* const foundations[] = {"PileDiamond", "PileHeart", "PileSpade", "PileClub"};
    for (int i = 0; i < 4; ++i)
        if (pile == foundations[i]) return suitPile[i];
    return nullptr;
}

Pile* GameScript::getPile(const engine::SceneObject* hitGameobject) const {
    return hitGameobject ? getPile(hitGameobject->name()) : nullptr;
}

Card* GameScript::getCard(const std::string& cardName) const {
    for (const auto& card : cardList)
        if (card->objectName() == cardName) return card.get();
    return nullptr;
}

void GameScript::getTargetPile(const engine::SceneObject* hitGameobject, Pile*& destinationPile,
                               Card*& destinationCard) const {
    destinationPile = nullptr;
    destinationCard = nullptr;
    if (!hitGameobject) return;
    // Fills at most one of the two results: any object with "Pile" in its name is looked up as a
    // pile, and other objects are asked for the card of their CardTouch. Both stay null when
    // nothing matches.
    if (hitGameobject->name().find("Pile") != std::string::npos) {
        destinationPile = getPile(hitGameobject);
    } else if (const CardTouch* handler = hitGameobject->getComponent<CardTouch>()) {
        destinationCard = handler->getCard();
    }
}

bool GameScript::isMoveAllowed(const pileDrag& dragPile, const Pile& target) const {
    // Putting cards back on their source is not a move, and the empty case must leave here because
    // the tests below dereference the first card.
    if (&target == dragPile.getSourcePile() || dragPile.count() == 0) return false;
    const std::string& name = target.getPileName();
    if (isFoundationName(name)) return dragPile.count() == 1 && foundationTakes(target, *dragPile.firstCard());
    if (isTableauName(name)) return tableauTakes(target, *dragPile.firstCard());
    return false;
}

// Foundations are tried before the tableau, and within each group the first pile that accepts
// wins. A run of several cards skips the foundations, which take one card at a time.
Pile* GameScript::findPileFor(const pileDrag& pileIn) const {
    if (pileIn.count() == 1)
        for (pileSuit* foundation : suitPile)
            if (isMoveAllowed(pileIn, *foundation)) return foundation;
    for (pileTable* tableau : tablePile)
        if (isMoveAllowed(pileIn, *tableau)) return tableau;
    return nullptr;
}

// Drops null, repeated and illegal candidates, then takes the pile nearest to the dragged cards in
// x and y; depth is ignored. Returns null when no candidate is legal.
Pile* GameScript::findDropTarget(const pileDrag& dragPile, const std::vector<Pile*>& candidates) const {
    std::vector<Pile*> allowed;
    for (Pile* pile : candidates)
        if (pile && std::find(allowed.begin(), allowed.end(), pile) == allowed.end() && isMoveAllowed(dragPile, *pile))
            allowed.push_back(pile);
    const engine::Vec3 from = dragPile.position();
    float best = 1000000.0f;
    Pile* nearest = nullptr;
    for (Pile* pile : allowed) {
        const engine::Vec3 at = pile->position();
        const float distance = std::hypot(at.x - from.x, at.y - from.y);
        // On equal distances the later candidate wins.
        if (distance <= best) {
            best = distance;
            nearest = pile;
        }
    }
    return nearest;
}

// Stops at the first move found among the face-up tableau cards, the top of the waste and the
// foundation tops that could come back down. Aces are left out of the last group, since no lower
// card could be laid on them.
bool GameScript::isMovePossible() {
    for (pileTable* pile : tablePile) {
        for (Card* card : pile->cards)
            if (card->isVisible() && FindHintMovesFor(*card, false)) return true;
    }
    if (Card* top = wastePile->lastCard(); top && FindHintMovesFor(*top, false)) return true;
    for (pileSuit* foundation : suitPile) {
        Card* top = foundation->lastCard();
        if (top && top->rang != Card::Rang::As && FindReverseFoundationHintMovesFor(*top, 0, false)) return true;
    }
    return false;
}

void GameScript::checkNoMoreMoveAfterDrawCard() {
    // Filled on first use, so the costly search runs at most once per check and not at all when no
    // condition asks for it.
    std::optional<bool> possible;
    auto movePossible = [&] {
        if (!possible) possible = isMovePossible();
        return *possible;
    };
    // Being stuck takes two findings: an empty stock without a move raises possibleNoMoreMove, and
    // the next check that finds the stock empty with the flag still up sets noMoreMove. Any
    // possible move seen in between lowers the flag again.
    if (possibleNoMoreMove && movePossible()) possibleNoMoreMove = false;
    const bool stockEmpty = deckPile->count() == 0;
    if (stockEmpty) {
        if (possibleNoMoreMove) noMoreMove = true;
        else possibleNoMoreMove = !movePossible();
    }
    // With no Vegas turn-over left the waste cannot come round again, so an empty stock decides at
    // once, in either direction.
    if (vegasScoring && vegasWaste <= 0 && stockEmpty) noMoreMove = !movePossible();
}

void GameScript::checkNoMoreMoveAfterCardMoved() {
    std::optional<bool> possible;
    auto movePossible = [&] {
        if (!possible) possible = isMovePossible();
        return *possible;
    };
    const bool stockEmpty = deckPile->count() == 0;
    // With stock and waste both empty no new card can appear, so one failed search is enough. A
    // won game has no moves either and must not count as stuck.
    if (wastePile->count() == 0 && stockEmpty && !movePossible() && !checkIfGameWon()) noMoreMove = true;
    if (vegasScoring && vegasWaste <= 0 && stockEmpty) noMoreMove = !movePossible();
}
