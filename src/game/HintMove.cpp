/*
 * Builds hints and decides when two count as one and which comes first. The constructors all end
 * in the one taking a card list and an offset; a single card becomes a list of one.
 */
#include "game/HintMove.h"

#include <utility>

HintMove::HintMove(std::vector<Card*> pcardList, engine::Vec3 poffset, HintType ptype, Pile* pFoundPile)
    : cardList(std::move(pcardList)), offset(poffset), type(ptype), foundPile(pFoundPile) {}

HintMove::HintMove(std::vector<Card*> pcardList, HintType ptype, Pile* pFoundPile)
    : HintMove(std::move(pcardList), engine::Vec3{}, ptype, pFoundPile) {}

HintMove::HintMove(Card* card, engine::Vec3 poffset, HintType ptype, Pile* pFoundPile)
    : HintMove(std::vector<Card*>{card}, poffset, ptype, pFoundPile) {}

HintMove::HintMove(Card* card, HintType ptype, Pile* pFoundPile)
    : HintMove(std::vector<Card*>{card}, engine::Vec3{}, ptype, pFoundPile) {}

// Only the front card is compared, so neither the offset nor the cards after it make two hints
// differ.
bool HintMove::isSameAs(const HintMove& move) const {
    return type == move.type && foundPile == move.foundPile && getCard() == move.getCard();
}

// Uses the enum numbers, not the letters: E (2) against B (3) gives -1, so E comes first.
int HintMove::Compare(const HintMove* x, const HintMove* y) {
    if (!x || !y) return 1;
    const int a = static_cast<int>(x->type);
    const int b = static_cast<int>(y->type);
    return a < b ? -1 : (a > b ? 1 : 0);
}
