#include "engine/Engine.h"
#include "game/GameScript.h"

namespace {

void show(engine::SceneObject* object, bool visible) {
    if (object) object->setActive(visible);
}

engine::SceneObject* part(engine::SceneObject* block, const char* name) { return block ? block->find(name) : nullptr; }

}  // namespace

void GameScript::arrangeInterface(bool inLandscape) {
    engine::SceneObject* bar = inLandscape ? panelLandscape : panelPortrait;
    engine::SceneObject* info = inLandscape ? infoLandscape : infoPortrait;
    show(panelLandscape, inLandscape);
    show(infoLandscape, inLandscape);
    show(panelPortrait, !inLandscape);
    show(infoPortrait, !inLandscape);
    timeDisplay = part(info, "TimeText");
    scoreDisplay = part(info, "ScoreText");
    moveDisplay = part(info, "MoveText");
    UpdateScoreDisplay();
    UpdateMoveDisplay();
    UpdateTimeDisplay();
    carryUndoSlotTo(bar);
    settingsButton = part(bar, "SettingsButton");
    hintButton = part(bar, "HintButton");
    scoresButton = part(bar, "ScoresButton");
    newGameButton = part(bar, "NewGameButton");
    swapSettingsPopup(inLandscape ? settingsPopupLandscape : settingsPopupPortrait);
}

void GameScript::carryUndoSlotTo(engine::SceneObject* bar) {
    engine::SceneObject* oldUndo = undoButton;
    engine::SceneObject* oldAuto = autocompleteButton;
    undoButton = part(bar, "UndoButton");
    autocompleteButton = part(bar, "AutoCompleteButton");
    const bool pulsing = oldAuto && engine_.tweens().anyRunning(*oldAuto);
    if (oldAuto) engine_.tweens().cancelAll(*oldAuto);
    if (!oldUndo || oldUndo->activeSelf()) {
        show(undoButton, true);
        show(autocompleteButton, false);
        return;
    }
    show(undoButton, false);
    if (!autocompleteButton) return;
    autocompleteButton->setActive(true);
    autocompleteButton->setLocalScale({1.0f, 1.0f, 1.0f});
    if (pulsing) pulseAutoCompleteButton();
}

void GameScript::pulseAutoCompleteButton() {
    engine::TweenOptions o;
    o.duration = 0.3f;
    o.ease = engine::Ease::InOutQuad;
    o.time = engine::TimeKind::Real;
    o.loop = engine::Loop::PingPong;
    o.cycles = -1;
    engine_.tweens().scale(*autocompleteButton, {1.1f, 1.1f, 1.1f}, std::move(o));
}

void GameScript::swapSettingsPopup(engine::SceneObject* next) {
    const bool wasVisible = settingsPopup && settingsPopup->activeSelf();
    show(settingsPopup, false);
    settingsPopup = next;
    show(settingsPopup, wasVisible);
}
