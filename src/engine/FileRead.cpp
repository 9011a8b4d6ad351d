/*
 * Reads a whole file into memory under a size cap. The path is opened first, and the kind and size
 * are then asked of the open descriptor, so both describe the very file that is read. Each failure
 * returns an Outcome with a text naming the path.
 */
#include "engine/FileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so call it right after the failing call, before another one can overwrite it.
std::string reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Closes the descriptor on every way out.
struct FileDescriptor {
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int fd;
};

}  // namespace

Outcome<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t maxBytes) {
    using Result = Outcome<std::vector<std::uint8_t>>;
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd < 0) return Result::failure(reason("cannot open", path));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Result::failure(reason("cannot examine", path));
    // Named pipes and folders can open without error, so they are turned away here.
    if (!S_ISREG(info.st_mode)) return Result::failure(path + " is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Result::failure(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the read before any byte came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Result::failure(reason("cannot read", path));
        if (got == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            return Result::failure(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

// Also false when lstat fails for another reason, such as a parent folder that may not be
// searched.
bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace engine
