// The touch handlers the game gives its cards, its stock and its felt: the drag of input/DragCard, the draw of
// input/TurnDeck, the bar slide of input/Table.
#include "engine/SceneObject.h"
#include "game/GameScript.h"
#include "input/DragCard.h"
#include "input/Table.h"
#include "input/TurnDeck.h"

CardTouch* GameScript::addCardTouch(engine::SceneObject& object) { return object.addComponent<DragCard>(*this); }

void GameScript::addFeltTouch() {
    if (!backgroundTable->getComponent<Table>()) backgroundTable->addComponent<Table>(*this);
}

void GameScript::showPortraitBar() {
    auto* felt = backgroundTable ? backgroundTable->getComponent<Table>() : nullptr;
    if (felt && !felt->panelVisible && !hintModeOn && !hintCancelled) felt->slidePanel();
}

StockTouch* GameScript::addStockTouch(engine::SceneObject& object) { return object.addComponent<TurnDeck>(*this); }
