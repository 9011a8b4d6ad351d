// Putting text into addresses: percent-encoding, so that spaces, "&" or "#" in a text cannot change the address.
#pragma once

#include <string>
#include <string_view>

namespace outbound {

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") and those in `keep` becomes %XX.
std::string percentEncode(std::string_view text, std::string_view keep = {});
// "file://" and the absolute path, with "/" ending a folder.
std::string fileAddress(const std::string& path);

}  // namespace outbound
