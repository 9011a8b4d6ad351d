// The game scene's sound player: eight short effects through one voice, where a new effect cuts the one playing.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

class AudioController : public engine::Component {
public:
    explicit AudioController(engine::AudioSource* source) : AudioSourceManager(source) {}
    ~AudioController() override;

    // The player of the scene below `root`, looked up the first time and again whenever the cached one is gone.
    static AudioController* GetInstance(const engine::SceneObject& root);

    // A clip is a resource path without extension; an empty clip or a missing voice plays nothing.
    void play(const std::string& clip);
    void PlayInSound() { play(clickInSoundID); }
    void PlayOutSound() { play(clickOutSoundID); }
    void PlayTurnSound() { play(cardTurnSoundID); }
    void PlayCardSlideSound() { play(cardSlideSoundID); }
    void PlayBonusSound() { play(bonusSoundID); }
    void PlayWrongMoveSound() { play(wrongMoveSoundID); }
    void PlayWinSound() { play(winSoundID); }
    void PlayDistributeSound() { play(distributeSoundID); }

    std::string cardSlideSoundID = "Sounds/cardSlide";
    std::string cardTurnSoundID = "Sounds/cardTurn";
    std::string clickInSoundID = "Sounds/clickIn";
    std::string clickOutSoundID = "Sounds/clickOut";
    std::string distributeSoundID = "Sounds/deal";
    std::string winSoundID = "Sounds/win";
    std::string bonusSoundID = "Sounds/bonus";
    std::string wrongMoveSoundID = "Sounds/wrongMove";
    engine::AudioSource* AudioSourceManager;

private:
    static AudioController* instance;
};
