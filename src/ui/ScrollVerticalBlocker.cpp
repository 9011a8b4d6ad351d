#include "ui/ScrollVerticalBlocker.h"

#include "engine/ui/Scrollbar.h"

namespace ui {

ScrollVerticalBlocker::ScrollVerticalBlocker(engine::ui::Scrollbar& bar, float bottomLimit)
    : bar_(bar), bottomLimit_(bottomLimit), listener_(bar.onValueChanged.connect([this](float) { CheckLimit(); })) {}

ScrollVerticalBlocker::~ScrollVerticalBlocker() { bar_.onValueChanged.disconnect(listener_); }

// Setting the value again tells the bar's list to follow; the limit itself changes nothing, so this ends there.
void ScrollVerticalBlocker::CheckLimit() {
    if (bar_.value() <= bottomLimit_) bar_.setValue(bottomLimit_);
}

}  // namespace ui
