#include "hints/GrayBackgroundForHint.h"

#include "engine/Input.h"
#include "game/GameScript.h"

void GrayBackgroundForHint::Update(GameScript& game, const engine::Input& input) const {
    if (!input.downThisFrame() || !game.hintModeOn) return;
    game.QuitHintMode();
    game.hintCancelled = true;
}
