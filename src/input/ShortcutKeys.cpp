// The desktop keys on top of the touch controls: each works as its button would, through the same operation.
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "game/KeyShortcuts.h"

namespace {

// A bar button that exists but is hidden cannot be pressed; a table without an interface has no bar to hide them.
bool pressable(const engine::SceneObject* button) { return !button || button->activeInHierarchy(); }

}  // namespace

void GameScript::escapePressed() {
    if (currentPopup != Popup::none) {
        hideCurrentPopup();
        return;
    }
    // On the desktop Escape means cancel, so at the table it asks before leaving instead of quitting at once.
    if (engine_.input().isDown() || hintCancelled || autoCompleting) return;
    if (hintModeOn) {
        QuitHintMode();
        return;
    }
    openPopup(Popup::quit, quitPopup, PopupSize::small);
}

void GameScript::handleShortcutKeys() {
    const bool undoKey = shortcutPressed(engine_, Shortcut::undo);
    const bool hintKey = shortcutPressed(engine_, Shortcut::hint);
    const bool newGameKey = shortcutPressed(engine_, Shortcut::newGame);
    if (!undoKey && !hintKey && !newGameKey) return;
    // A dialog covers the bar, and a finger on the table is in the middle of its own gesture.
    if (currentPopup != Popup::none || engine_.input().isDown()) return;
    // As a touch during hint mode, the key ends it and does nothing else.
    if (hintModeOn) {
        QuitHintMode();
        return;
    }
    if (undoKey && pressable(undoButton)) UndoMove();
    if (hintKey && pressable(hintButton)) EnterHintMode();
    if (newGameKey && pressable(newGameButton)) showNewGame();
}
