// The game's eight sound triggers, each played only while the sound is on, and the scene's sound player.
#include "engine/Engine.h"
#include "game/GameScript.h"
#include "ui/AudioController.h"

namespace {

// `play` is a pointer to one of the player's methods, which lets all the triggers share the two
// checks: sound off returns before the player is looked up, and a scene without a player stays
// silent.
template <class Play>
void playIfOn(GameScript& game, Play play) {
    if (!game.soundOn) return;
    if (AudioController* player = AudioController::GetInstance(game.engine().scene().root())) (player->*play)();
}

}  // namespace

void GameScript::ClickInSound() { playIfOn(*this, &AudioController::PlayInSound); }
void GameScript::ClickOutSound() { playIfOn(*this, &AudioController::PlayOutSound); }
void GameScript::CardTurnSound() { playIfOn(*this, &AudioController::PlayTurnSound); }
void GameScript::CardSlideSound() { playIfOn(*this, &AudioController::PlayCardSlideSound); }
void GameScript::BonusSound() { playIfOn(*this, &AudioController::PlayBonusSound); }
void GameScript::WrongMoveSound() { playIfOn(*this, &AudioController::PlayWrongMoveSound); }
void GameScript::WinSound() { playIfOn(*this, &AudioController::PlayWinSound); }
void GameScript::DistributeSound() { playIfOn(*this, &AudioController::PlayDistributeSound); }

// Looks for a player under the scene's root first, so a repeated call adds no second one. The new
// component gets the engine's audio by pointer and does not own it.
void GameScript::addAudioController() {
    engine::SceneObject& root = engine_.scene().root();
    if (!AudioController::GetInstance(root))
        root.createChild("AudioController")->addComponent<AudioController>(&engine_.audio());
}
