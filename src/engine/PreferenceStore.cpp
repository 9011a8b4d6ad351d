#include "engine/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr std::size_t maxStoreBytes = 4u << 20;
}  // namespace

PreferenceStore::PreferenceStore(std::string file) : file_(std::move(file)) {
    if (!pathExists(file_)) return;
    const Outcome<std::vector<std::uint8_t>> bytes = readRegularFile(file_, maxStoreBytes);
    if (!bytes) {
        log::warning("Preferences ignored: " + bytes.error());
        return;
    }
    const auto parsed = nlohmann::json::parse(bytes.value(), nullptr, false);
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
    const Outcome<> written = writeFileAtomically(file_, out.dump(2) + "\n");
    if (!written) {
        log::error("Preferences not saved: " + written.error());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
