/*
 * Emits onClick for a click or a submit, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::pointerClick(PointerEvent&) {
    if (isInteractable()) onClick.emit();
}

void Button::submit() {
    if (!isInteractable()) return;
    flash();
    onClick.emit();
}

}  // namespace engine::ui
