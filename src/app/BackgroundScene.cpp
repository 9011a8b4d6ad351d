/*
 * Builds a scene with a single textured sprite and sizes that sprite to cover the camera's view.
 * The two functions are tied together by the object's name, which the second looks up in the
 * current scene; it does nothing when the object, its sprite or its texture is missing.
 */
#include "app/BackgroundScene.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace app {

namespace {
constexpr const char* objectName = "Background";
constexpr const char* picture = "Textures/Backgrounds/background6";
// Behind everything else the camera sees.
constexpr float depth = 10.0f;
}  // namespace

std::unique_ptr<engine::Scene> makeBackgroundScene(engine::Engine& engine) {
    auto scene = std::make_unique<engine::Scene>("Background");
    engine::SceneObject* background = scene->root().createChild(objectName);
    background->setLocalPosition({0.0f, 0.0f, depth});
    auto material = std::make_shared<engine::Material>();
    material->setTexture(&engine.resources().texture(picture));
    // The 1 by 1 size holds only until fitBackground sets the real one.
    auto* sprite = background->addComponent<engine::Sprite>(std::move(material), engine::Vec2{1.0f, 1.0f});
    sprite->setCullBackFace(false);
    return scene;
}

void fitBackground(engine::Engine& engine) {
    engine::SceneObject* background = engine.scene().find(objectName);
    auto* sprite = background ? background->getComponent<engine::Sprite>() : nullptr;
    const engine::Texture* texture = sprite ? sprite->material().texture() : nullptr;
    if (!texture || texture->empty()) return;
    const engine::Camera& camera = engine.camera();
    const float viewHeight = 2.0f * camera.orthographicSize();
    const float viewWidth = viewHeight * camera.aspect();
    const float pictureAspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    // The larger scale wins and the rest overhangs: a view 16 by 9 with a picture of aspect 1.6
    // gives 16 by 10.
    if (viewWidth / viewHeight > pictureAspect) sprite->setSize({viewWidth, viewWidth / pictureAspect});
    else sprite->setSize({viewHeight * pictureAspect, viewHeight});
}

}  // namespace app
