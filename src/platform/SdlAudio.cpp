#include "platform/SdlAudio.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr int voice = 0;

// Whether a sound server or card may be there at all; probing ALSA on a machine without one fills the
// terminal with the library's complaints before the dummy output takes over.
bool soundOutputMayExist() {
    std::error_code ec;
    if (std::getenv("PULSE_SERVER") || std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec);
}

}  // namespace

SdlAudio::SdlAudio() {
    if (!std::getenv("SDL_AUDIODRIVER") && !soundOutputMayExist())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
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
