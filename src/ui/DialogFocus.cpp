// The keyboard in the dialog in front: Tab and Shift+Tab move the focus through its controls, Enter or Space
// presses the focused one. The focus starts nowhere and goes when its dialog closes or another takes its place.
#include "engine/Engine.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScript.h"
#include "game/KeyShortcuts.h"

namespace {

constexpr const char* ringPicture = "Textures/UI/focusRing";
// The ring picture's rounded corners, in pixels, kept whole when it stretches around a control.
constexpr float ringCorner = 24.0f;

}  // namespace

void GameScript::setUpKeyboardFocus() {
    engine::SceneObject* canvas = engine_.scene().find("Canvas");
    if (!canvas) return;
    // The canvas's last element, so the ring is drawn over every dialog.
    engine::SceneObject* object = canvas->createChild("KeyboardFocus");
    auto* rect = object->addComponent<engine::ui::RectTransform>();
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({0.0f, 0.0f});
    keyboardFocus = object->addComponent<engine::ui::KeyboardFocus>(&engine_.resources().texture(ringPicture),
                                                                    ringCorner);
}

void GameScript::handleFocusKeys() {
    if (!keyboardFocus) return;
    if (engine::SceneObject* front = frontDialog()) {
        if (shortcutPressed(engine_, Shortcut::focusNext)) keyboardFocus->next(*front);
        if (shortcutPressed(engine_, Shortcut::focusPrevious)) keyboardFocus->previous(*front);
        if (shortcutPressed(engine_, Shortcut::pressFocused)) keyboardFocus->press();
    }
    // The dialog closed (a key, a press, the back key) or another came in front of it.
    if (keyboardFocus->scope() != frontDialog()) keyboardFocus->clear();
}
