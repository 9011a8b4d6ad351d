/*
 * Decodes the fields of a stream from front to back with one position that only moves forward.
 * Each read checks its size against the bytes left before touching them, and refusals leave
 * through `fail`, which adds the current position to the message.
 */
#include "persistence/NrbfCursor.h"

namespace persistence::nrbf {

void Cursor::fail(const std::string& message) const { throw NrbfError(message + " at byte " + std::to_string(pos_)); }

void Cursor::need(std::size_t count, const char* what) const {
    if (count > remaining()) {
        fail(std::string("file ends inside ") + what);
    }
}

std::uint8_t Cursor::u8(const char* what) {
    need(1, what);
    return bytes_[pos_++];
}

std::int32_t Cursor::i32(const char* what) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(fixed(4, what)));
}

// Builds the value from the lowest byte up, so the host's byte order does not matter: 2C 01 gives
// 0x2C + 0x100 = 300. `size` must be at most 8, or the shift would pass 64 bits.
std::uint64_t Cursor::fixed(std::size_t size, const char* what) {
    need(size, what);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    }
    pos_ += size;
    return value;
}

std::string Cursor::lengthPrefixed(const char* what) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) {
            fail(std::string("over-long length of ") + what);
        }
        std::uint8_t byte = u8(what);
        // The fifth byte may hold bits 28 to 30 only, so the length stays below 2^31; a
        // continuation bit is refused here too. As a shorter case, AC 02 gives 44 + (2 << 7) =
        // 300.
        if (shift == 28 && (byte & 0xF8) != 0) {
            fail(std::string("length of ") + what + " exceeds 2^31");
        }
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    need(length, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

std::uint16_t Cursor::utf8Char(const char* what) {
    std::uint8_t lead = u8(what);
    if (lead < 0x80) {
        return lead;
    }
    // A four-byte lead is refused, since its character would need two UTF-16 units. E2 82 AC has
    // two extra bytes and gives 0x20AC.
    int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) {
        fail(std::string("invalid UTF-8 in ") + what);
    }
    std::uint32_t code = lead & (extra == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = u8(what);
        if ((next & 0xC0) != 0x80) {
            fail(std::string("invalid UTF-8 in ") + what);
        }
        code = (code << 6) | (next & 0x3F);
    }
    bool overlong = (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF)) {
        fail(std::string("invalid UTF-8 in ") + what);
    }
    return static_cast<std::uint16_t>(code);
}

}  // namespace persistence::nrbf
