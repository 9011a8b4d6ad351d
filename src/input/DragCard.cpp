#include "input/DragCard.h"

#include "cards/Card.h"
#include "cards/pileDrag.h"

DragCard::DragCard() = default;
DragCard::~DragCard() = default;

void DragCard::setGameScript(GameScript* gameScript) {
    cardGameScript = gameScript;
    if (!gameScript || initialized) return;
    dragPile = std::make_unique<pileDrag>(*gameScript, pileDrag::parkedPosition, "PileDrag");
    initialized = true;
}

void DragCard::moveDone() {
    if (cardScript) cardScript->moveDone();
}
