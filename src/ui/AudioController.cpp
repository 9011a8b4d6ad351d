/*
 * Finds the audio controller in a scene tree, shares it through a static pointer and passes clip
 * names on to its audio source.
 */
#include "ui/AudioController.h"

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

AudioController* AudioController::instance = nullptr;

namespace {

// Depth first, the node before its children, so the first in that order wins.
AudioController* findBelow(const engine::SceneObject& node) {
    if (auto* found = node.getComponent<AudioController>()) return found;
    for (const auto& child : node.children())
        if (auto* found = findBelow(*child)) return found;
    return nullptr;
}

}  // namespace

AudioController::~AudioController() {
    if (instance == this) instance = nullptr;
}

AudioController* AudioController::GetInstance(const engine::SceneObject& root) {
    // A failed search is not remembered, so the next call walks the tree again.
    if (!instance) instance = findBelow(root);
    return instance;
}

void AudioController::play(const std::string& clip) {
    if (!AudioSourceManager || clip.empty()) return;
    AudioSourceManager->play(clip);
}
