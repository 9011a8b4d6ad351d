// Bounds-checked reading of the little-endian fields of a binary object stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace persistence::nrbf {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every read that would pass the end throws NrbfError, naming the byte offset and what was being read.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint8_t u8(const char* what);
    std::int32_t i32(const char* what);
    std::uint64_t fixed(std::size_t size, const char* what);
    // A length-prefixed text: a 7-bit encoded byte count (at most five bytes) and that many UTF-8 bytes.
    std::string lengthPrefixed(const char* what);
    // One UTF-8 encoded character of the basic plane, as its UTF-16 unit.
    std::uint16_t utf8Char(const char* what);

    [[noreturn]] void fail(const std::string& message) const;

private:
    void need(std::size_t count, const char* what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace persistence::nrbf
