#include "platform/SdlAudio.h"

#include "engine/Log.h"

namespace platform {

namespace {
constexpr int voice = 0;
}

SdlAudio::SdlAudio() {
    open_ = openMixer();
    if (open_) return;
    // No sound card (or no server): the dummy driver accepts and discards the sound, so the game runs the same.
    const std::string reason = Mix_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ = openMixer();
    if (!open_) engine::log::warning("Sound is off: " + reason + "; " + Mix_GetError());
}

bool SdlAudio::openMixer() {
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(1);
    return true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::clip(const std::string& file) {
    auto it = clips_.find(file);
    if (it == clips_.end()) it = clips_.emplace(file, ChunkPtr{Mix_LoadWAV(file.c_str())}).first;
    return it->second.get();
}

void SdlAudio::play(const std::string& file) {
    if (!open_) return;
    Mix_HaltChannel(voice);
    if (Mix_Chunk* chunk = clip(file)) Mix_PlayChannel(voice, chunk, 0);
}

void SdlAudio::stop() {
    if (open_) Mix_HaltChannel(voice);
}

}  // namespace platform
