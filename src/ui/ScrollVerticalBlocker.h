// The scroll-limit guard of a vertical scroll bar: keeps its list from being scrolled to the very bottom.
#pragma once

#include "engine/ui/Behaviour.h"

namespace engine::ui {
class Scrollbar;
}

namespace ui {

class ScrollVerticalBlocker : public engine::ui::Behaviour {
public:
    static constexpr float defaultBottomLimit = 0.07686336f;

    // Listens to `bar`, which outlives this component. Attach it after the bar's list has connected: a
    // listener connected later would hear the corrected value before the one the player scrolled to.
    explicit ScrollVerticalBlocker(engine::ui::Scrollbar& bar, float bottomLimit = defaultBottomLimit);
    ~ScrollVerticalBlocker() override;
    ScrollVerticalBlocker(const ScrollVerticalBlocker&) = delete;
    ScrollVerticalBlocker& operator=(const ScrollVerticalBlocker&) = delete;

    // A value at or below the limit is put back on the limit, so the list stops there.
    void CheckLimit();
    float bottomLimit() const { return bottomLimit_; }

private:
    engine::ui::Scrollbar& bar_;
    float bottomLimit_;
    int listener_;
};

}  // namespace ui
