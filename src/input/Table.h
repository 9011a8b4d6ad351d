// The touch handler on the table background: in portrait a tap on the felt slides the button bar away or back.
#pragma once

#include "engine/TouchHandler.h"

class GameScript;
namespace engine {
class SceneObject;
}

class Table : public engine::TouchHandler {
public:
    // The bar's y in its own canvas space when shown and when slid out of view, and the slide's length.
    static constexpr float shownY = 56.0f;
    static constexpr float hiddenY = -60.0f;
    static constexpr float slideTime = 0.5f;

    explicit Table(GameScript& game) : game_(game) {}

    void touchEnded(const engine::Touch& touch, bool overSameObject) override;
    // Slides the portrait bar out of view, or back in; the handle on its edge shows only once it is away.
    void slidePanel();

    bool panelVisible = true;

private:
    engine::SceneObject* handle() const;

    GameScript& game_;
};
