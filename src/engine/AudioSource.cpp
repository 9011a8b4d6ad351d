/*
 * Keeps the current clip and the history even without a device, so silent runs record the same
 * plays.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"

namespace engine {

void AudioSource::play(const std::string& clip) {
    current_ = clip;
    history_.push_back(clip);
    if (device_) device_->play(assetDir_ + "/" + clip + ".wav");
}

void AudioSource::stop() {
    current_.clear();
    if (device_) device_->stop();
}

}  // namespace engine
