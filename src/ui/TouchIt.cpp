// The press made from code: the interface presses `button` as a finger would, without touching the screen.
#include "engine/ui/EventSystem.h"
#include "game/GameScript.h"

void GameScript::touchit() {
    if (!button) return;
    engine::ui::PointerEvent event;
    event.pressed = button;
    // Submit runs the button's action; the pointer events around it give its pressed look and sound.
    for (const auto kind :
         {engine::ui::PointerEnter, engine::ui::Submit, engine::ui::PointerDown, engine::ui::PointerUp})
        engine::ui::sendEvent(*button, kind, event);
}
