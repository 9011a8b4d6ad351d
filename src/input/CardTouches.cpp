// The touch handlers the game gives its cards and its stock: the drag of input/DragCard, the draw of input/TurnDeck.
#include "engine/SceneObject.h"
#include "game/GameScript.h"
#include "input/DragCard.h"
#include "input/TurnDeck.h"

CardTouch* GameScript::addCardTouch(engine::SceneObject& object) { return object.addComponent<DragCard>(*this); }

StockTouch* GameScript::addStockTouch(engine::SceneObject& object) { return object.addComponent<TurnDeck>(*this); }
