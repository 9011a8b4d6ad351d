// The touch component of hint mode's dimming plane: a finger going down anywhere, on the table or on a button,
// ends hint mode and marks the touch so that it activates nothing else until it is lifted.
#pragma once

#include "engine/Component.h"

class GameScript;

class GrayBackgroundForHint : public engine::Component {
public:
    // Kept as the plane's own setting; it gates nothing.
    bool touchable = true;

    // Told of every press as it happens, before the press reaches a button or a card: a press and its release
    // in one frame then still find hint mode ended and the touch marked.
    void pointerWentDown(GameScript& game) const;
};
