// The felt behind the table: the chosen background picture, scaled to cover the view.
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "game/GameScript.h"

namespace {

// Half a second: scaling the felt takes a frame or a few, which nothing on the table shows while it rests.
constexpr int framesAtRestBeforeReadying = 30;

}  // namespace

void GameScript::setBackgroundMaterial() {
    if (!backgroundTable) return;
    auto* sprite = backgroundTable->getComponent<engine::Sprite>();
    if (!sprite) return;
    const int n = backgroundSet >= 2 && backgroundSet <= 12 ? backgroundSet : 1;
    sprite->material().setTexture(&engine_.resources().texture("Textures/Backgrounds/background" + std::to_string(n)));
}

void GameScript::readyBackgroundForTurn() {
    framesAtRest_ = engine_.idleTime() > 0.0 ? framesAtRest_ + 1 : 0;
    engine::Backend* backend = engine_.backend();
    const auto* sprite = backgroundTable ? backgroundTable->getComponent<engine::Sprite>() : nullptr;
    const engine::Texture* texture = sprite ? sprite->material().texture() : nullptr;
    if (framesAtRest_ < framesAtRestBeforeReadying || !backend || !texture || texture->empty()) return;
    const Screen turned{screenHeight, screenWidth};
    const TableView view = tableViewFor(turned);
    engine::Camera camera = engine_.camera();
    camera.setScreen(turned.width, turned.height);
    camera.setOrthographicSize(view.orthographicSize);
    const engine::Matrix4 local = engine::Matrix4::trs(view.backgroundPosition, backgroundTable->localEulerAngles(),
                                                       view.backgroundScale);
    const auto corners = sprite->screenCorners(backgroundTable->worldMatrixWith(local), camera);
    // Drawn on whole pixels, its corners rounded each on its own.
    const auto pixel = [](float at) { return static_cast<int>(std::lround(at)); };
    // Asked every frame at rest: the copy is scaled a band a frame until it is whole.
    backend->prepareTexture(*texture, pixel(corners[1].x) - pixel(corners[0].x),
                            pixel(corners[3].y) - pixel(corners[0].y));
}
