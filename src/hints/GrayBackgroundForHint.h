// The touch component of hint mode's dimming plane: a finger going down anywhere, on the table or on a button,
// ends hint mode and marks the touch so that it activates nothing else until it is lifted.
#pragma once

#include "engine/Component.h"

namespace engine {
class Input;
}
class GameScript;

class GrayBackgroundForHint : public engine::Component {
public:
    // Kept as the plane's own setting; it gates nothing.
    bool touchable = true;

    // Once per frame.
    void Update(GameScript& game, const engine::Input& input) const;
};
