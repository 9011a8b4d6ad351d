// The font files every text of the game is rendered with: the game's own DejaVu faces, else the system's.
#pragma once

#include <string>

namespace engine {

struct FontFiles {
    std::string regular;
    std::string bold;
};

// Looks in the asset folder's Fonts/ first; a missing bold face falls back to the regular one, and no face at
// all is logged once (every text then stays blank).
FontFiles findFontFiles(const std::string& assetDir);

}  // namespace engine
