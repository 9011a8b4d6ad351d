/*
 * Reads a file through POSIX calls into memory up to a size limit, and tests whether a path
 * exists.
 */
#include "persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace persistence {
namespace {

std::string reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

Outcome<std::vector<std::uint8_t>> readFileLimited(const std::string& path, std::size_t maxBytes) {
    using Result = Outcome<std::vector<std::uint8_t>>;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Result::failure(reason("cannot open", path));
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal may interrupt read before it delivers anything; the read is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // The text is built before close, which may overwrite errno.
            std::string error = reason("cannot read", path);
            ::close(fd);
            return Result::failure(error);
        }
        if (got == 0) {
            break;
        }
        // Checked before the insert, so bytes never grows past maxBytes: with a limit of 100000, a
        // first chunk of 65536 leaves room for 34464 more.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            return Result::failure(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace persistence
