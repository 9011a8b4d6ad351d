/*
 * Replaces a file by writing the new bytes to a temporary one in the same folder, flushing and
 * closing it, then renaming it over the target. A failure is put into words right after the call
 * that failed, while errno still belongs to it; the temporary is then unlinked and the target
 * keeps its old content. Flushing the folder and sweeping old temporaries come only after the
 * rename, and neither can turn a finished save into a reported failure.
 */
#include "engine/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// "data/a.dat" gives "data", "/a.dat" gives "/" and a bare "a.dat" gives ".".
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
            // Interrupted before a byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than offered: 4096 taken of 10000 leaves 5904 for the next
        // round.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Temporaries are hidden and tagged, ".gameData.dat.saving-" and six random letters or digits, so that no file
// a player keeps beside the saved one (say gameData.dat.backup) ever looks like one.
constexpr const char* kTemporaryTag = ".saving-";
constexpr std::size_t kRandomPart = 6;

// The folder part is kept because rename works only within one file system: "saves/a.dat" becomes
// "saves/.a.dat.saving-".
std::string temporaryPrefix(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return folder + "." + name + kTemporaryTag;
}

// A save killed half-way leaves its temporary file behind; the next successful save sweeps such files away,
// and only those.
void removeLeftoverTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string prefix = fs::path(temporaryPrefix(path)).filename().string();
    std::error_code ec;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The exact length matters as much as the prefix: one character more or less after the tag
        // and the file stays.
        const bool temporary = name.size() == prefix.size() + kRandomPart &&
                               name.compare(0, prefix.size(), prefix) == 0 &&
                               std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                                           [](unsigned char c) { return std::isalnum(c) != 0; });
        if (temporary && entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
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

Outcome<> writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // mkstemp needs the six X at the end and overwrites them in place, so temp then holds the real
    // name for the rename or unlink.
    std::string temp = temporaryPrefix(path) + std::string(kRandomPart, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return Outcome<>::failure(reason("cannot create a temporary file for", path));
    }
    std::string error;
    // The flush has to come before the rename, or a crash could leave the new name on content that
    // never reached the disk. mkstemp creates the file for its owner alone, hence the change of
    // permissions.
    if (!writeAll(fd, bytes)) {
        error = reason("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        error = reason("cannot flush", temp);
    } else if (::fchmod(fd, 0644) != 0) {
        error = reason("cannot set the permissions of", temp);
    }
    // Close runs even after an error so the descriptor is released, but an earlier error keeps its
    // message.
    if (::close(fd) != 0 && error.empty()) {
        error = reason("cannot close", temp);
    }
    if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = reason("cannot replace", path);
    }
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return Outcome<>::failure(error);
    }
    syncFolder(folderOf(path));
    removeLeftoverTemporaries(path);
    return Outcome<>::success();
}

Outcome<> writeFileAtomically(const std::string& path, std::string_view text) {
    return writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
