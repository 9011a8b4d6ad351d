/*
 * Writes samples as a WAV file: a 44-byte header followed by the sample data. WAV stores its
 * numbers with the low byte first, so put16 and put32 split them by shifting, which gives the same
 * file on any machine.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    // An error here is not reported on its own; if the folder is missing, opening the file fails
    // and throws.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size counts everything after itself: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the data. One second is 44100 samples, so 88200 data bytes and
    // 88236 here.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // 16-bit mono and must change together with it.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    // Clamping first keeps the value within 16 bits. Scaling by 32767 maps 1 to 32767 and -1 to
    // -32767, and 0.5 gives 16383.5, which rounds to 16384.
    for (float s : samples)
        put16(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
