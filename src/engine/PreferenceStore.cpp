#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr std::uintmax_t maxStoreBytes = 4u << 20;

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }
}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errnoText("cannot create " + temp);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = errnoText("cannot write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = errnoText("cannot flush " + temp);
        ::unlink(temp.c_str());
        return reason;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = errnoText("cannot replace " + path);
        ::unlink(temp.c_str());
        return reason;
    }
    return {};
}

PreferenceStore::PreferenceStore(std::string file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    const auto size = std::filesystem::file_size(file_, ec);
    if (ec || size > maxStoreBytes) {
        log::warning("Preferences ignored: " + file_ + " is unreadable or too large");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    const auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log::warning("Preferences ignored: " + file_ + " is not a JSON object");
        return;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_number_integer()) values_[key] = value.get<int>();
        else if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::deleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::deleteAll() {
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::flush() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    const std::string reason = writeFileAtomically(file_, out.dump(2) + "\n");
    if (!reason.empty()) {
        log::error("Preferences not saved: " + reason);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
