// The pixel size a PNG or JPEG file announces in its header, read before anything is decoded.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are neither a PNG nor a JPEG with a frame header.
std::optional<PictureSize> readPictureSize(std::string_view bytes);

}  // namespace platform
