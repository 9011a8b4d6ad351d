// The felt behind the table: the chosen background picture, scaled to cover the view.
#include <string>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "game/GameScript.h"

void GameScript::setBackgroundMaterial() {
    if (!backgroundTable) return;
    auto* sprite = backgroundTable->getComponent<engine::Sprite>();
    if (!sprite) return;
    const int n = backgroundSet >= 2 && backgroundSet <= 12 ? backgroundSet : 1;
    sprite->material().setTexture(&engine_.resources().texture("Textures/Backgrounds/background" + std::to_string(n)));
}
