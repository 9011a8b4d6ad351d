// The sound output a backend provides: plays one clip file at a time.
#pragma once

#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starting a clip stops the one playing. A missing or unreadable file plays nothing.
    virtual void play(const std::string& file) = 0;
    virtual void stop() = 0;
};

}  // namespace engine
