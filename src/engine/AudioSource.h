// The game's single voice: plays a clip by resource path, stopping the one playing; remembers what it played.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioDevice;

class AudioSource {
public:
    AudioSource(AudioDevice* device, std::string assetDir) : device_(device), assetDir_(std::move(assetDir)) {}

    // `clip` is a resource path such as "Sounds/cardSlide".
    void play(const std::string& clip);
    void stop();
    const std::string& current() const { return current_; }
    // Every clip started, oldest first; tests and the automation dump read it.
    const std::vector<std::string>& history() const { return history_; }

private:
    AudioDevice* device_;
    std::string assetDir_;
    std::string current_;
    std::vector<std::string> history_;
};

}  // namespace engine
