// The sound card as one voice: a clip starting stops the one playing; without a sound card it plays into silence.
#pragma once

#include <map>
#include <string>

#include "engine/AudioDevice.h"
#include "platform/SdlHandles.h"

namespace platform {

class SdlAudio : public engine::AudioDevice {
public:
    // Opens the system's sound output, or SDL's silent dummy output when there is none.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& file) override;
    void stop() override;
    bool open() const { return open_; }

private:
    bool openMixer();
    Mix_Chunk* clip(const std::string& file);

    bool subsystem_ = false;
    bool open_ = false;
    // Clips are decoded once; a file that failed stays null so it is not retried every time.
    std::map<std::string, ChunkPtr> clips_;
};

}  // namespace platform
