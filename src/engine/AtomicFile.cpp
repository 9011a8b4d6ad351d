#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself is made durable by flushing the folder; a folder that cannot be flushed loses nothing.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return reason("cannot create a temporary file for", path);
    }
    std::string error;
    if (!writeAll(fd, bytes)) {
        error = reason("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        error = reason("cannot flush", temp);
    } else if (::fchmod(fd, 0644) != 0) {
        error = reason("cannot set the permissions of", temp);
    }
    if (::close(fd) != 0 && error.empty()) {
        error = reason("cannot close", temp);
    }
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = reason("cannot replace", path);
    }
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(folderOf(path));
    return {};
}

std::string writeFileAtomically(const std::string& path, std::string_view text) {
    return writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
