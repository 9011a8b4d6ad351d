/*
 * Reads the size from fixed places in a PNG header or, failing that, by stepping through JPEG
 * segments to the first frame header. Each reader returns nothing when the bytes are not its
 * format or end too soon. The numbers are passed on as announced, zero included.
 */
#include "platform/PictureSize.h"

#include <cstdint>

namespace platform {

namespace {

// The caller checks that the bytes are there. Without the unsigned cast, bytes from 0x80 up would
// be sign-extended; 0x01 0x02 gives 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    static constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width and
    // height (4 each).
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = bigEndian(bytes, 16, 4);
    const std::uint32_t h = bigEndian(bytes, 20, 4);
    // Such a value does not fit an int. The result is -1 by -1 instead of nothing, so the JPEG
    // reader is not tried on a PNG.
    if (w > 0x7fffffff || h > 0x7fffffff) return PictureSize{-1, -1};
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

bool isFrameMarker(unsigned char marker) {
    // Start-of-frame markers, without DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xff ||
        static_cast<unsigned char>(bytes[1]) != 0xd8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // A marker may be preceded by extra 0xff fill bytes; they are skipped one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (isFrameMarker(marker)) {
            // After marker (2), length (2) and precision (1) comes the height at 5, then the width
            // at 7, so nine bytes are needed.
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                               static_cast<int>(bigEndian(bytes, at + 5, 2))};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> readPictureSize(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

}  // namespace platform
