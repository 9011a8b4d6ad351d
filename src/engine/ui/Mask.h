// Clips the drawing and the touches of an element's children to the element's rectangle.
#pragma once

#include "engine/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
    // Whether the element's own picture is drawn, or only used as the clipping area.
    bool showGraphic() const { return showGraphic_; }
    void setShowGraphic(bool show) { showGraphic_ = show; }

private:
    bool showGraphic_ = true;
};

}  // namespace engine::ui
