/*
 * Picks each face by trying candidate paths in order; only existence is checked, not whether the
 * file is a usable font.
 */
#include "engine/FontFiles.h"

#include <filesystem>
#include <initializer_list>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* systemFontDir = "/usr/share/fonts/truetype/dejavu/";

// With the error code passed in, a path that cannot be examined counts as absent instead of
// throwing.
std::string firstExisting(std::initializer_list<std::string> files) {
    std::error_code ec;
    for (const auto& f : files)
        if (std::filesystem::exists(f, ec)) return f;
    return {};
}

}  // namespace

FontFiles findFontFiles(const std::string& assetDir) {
    const std::string own = assetDir + "/Fonts/";
    FontFiles fonts;
    fonts.regular = firstExisting({own + "DejaVuSans.ttf", std::string(systemFontDir) + "DejaVuSans.ttf"});
    fonts.bold = firstExisting({own + "DejaVuSans-Bold.ttf", std::string(systemFontDir) + "DejaVuSans-Bold.ttf"});
    // With no regular face either, both stay empty.
    if (fonts.bold.empty()) fonts.bold = fonts.regular;
    if (fonts.regular.empty())
        log::error("No interface font in " + own + " or " + systemFontDir + "; interface texts stay blank");
    return fonts;
}

}  // namespace engine
