/*
 * Percent-encodes text byte by byte and builds file addresses for folders with it.
 */
#include "outbound/UrlText.h"

#include <cctype>
#include <filesystem>

namespace outbound {

std::string percentEncode(std::string_view text, std::string_view keep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char may hold for bytes
        // above 0x7f.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(c) != keep.npos) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0f];
        }
    }
    return out;
}

std::string fileAddress(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    std::string text = absolute.lexically_normal().string();
    if (text.empty() || text.back() != '/') text += '/';
    return "file://" + percentEncode(text, "/");
}

}  // namespace outbound
