// The touch handler on the table background: in portrait a tap on the felt slides the button bar away or back.
#pragma once

#include "engine/TouchHandler.h"

class GameScript;

class Table : public engine::TouchHandler {
public:
    // The bar's y in its own canvas space when shown and when slid out of view, and the slide's length.
    static constexpr float shownY = 56.0f;
    static constexpr float hiddenY = -60.0f;
    static constexpr float slideTime = 0.5f;

    explicit Table(GameScript& game) : game_(game) {}

    void touchEnded(const engine::Touch& touch, bool overSameObject) override;

    bool panelVisible = true;

private:
    GameScript& game_;
};
