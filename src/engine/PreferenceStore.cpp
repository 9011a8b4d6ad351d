/*
 * Loads a JSON object into a map in memory, answers typed lookups from it and writes the whole map
 * back on flush. Setters and deletions touch just the map and the dirty flag, so nothing reaches
 * the disk until flush is called. A file that exists but cannot be used sets unreadable_, which
 * makes the next flush put the old file aside before it writes a new one.
 */
#include "engine/PreferenceStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/UnreadableFile.h"

namespace engine {

namespace {

// 4 shifted left by 20 bits is 4,194,304 bytes, the size limit handed to readRegularFile.
constexpr std::size_t maxStoreBytes = 4u << 20;

void logIgnored(const std::string& key, const std::string& why) {
    log::warning("Preference \"" + key + "\" ignored: " + why + "; its default is used");
}

// Integers beyond 32 bits would wrap; floats, switches and structures are no value the game stores.
std::optional<std::variant<int, std::string>> storedValue(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned, and they must be compared as such:
        // 18446744073709551615 read as a signed 64-bit number would be -1 and pass the range
        // check.
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <=
                                                           static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                                     : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(value.get<std::int64_t>());
        logIgnored(key, value.dump() + " is outside the range of a 32-bit integer");
        return std::nullopt;
    }
    logIgnored(key, std::string("a ") + value.type_name() + " is neither an integer nor a text");
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string file) : file_(std::move(file)) { read(); }

void PreferenceStore::read() {
    // A missing file is the normal first start: there is no warning, and unreadable_ stays false
    // because there is nothing to put aside.
    if (!pathExists(file_)) return;
    const Outcome<std::vector<std::uint8_t>> bytes = readRegularFile(file_, maxStoreBytes);
    // The false argument turns parser exceptions off; broken JSON comes back as a discarded value,
    // which the next check catches together with a failed read.
    const auto parsed = bytes ? nlohmann::json::parse(bytes.value(), nullptr, false) : nlohmann::json();
    if (!bytes || parsed.is_discarded() || !parsed.is_object()) {
        log::warning("Preferences ignored: " + (bytes ? file_ + " is not a JSON object" : bytes.error()));
        unreadable_ = true;
        return;
    }
    // Entries that storedValue turns down never enter the map, so the next flush writes the file
    // without them.
    for (const auto& [key, value] : parsed.items())
        if (auto stored = storedValue(key, value)) values_[key] = std::move(*stored);
}

template <typename T>
std::optional<T> PreferenceStore::find(const std::string& key, const char* wanted) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    // insert reports true just the first time a key goes in, which limits the warning to one per
    // key for the life of the store. The set is mutable so that this const lookup can record it.
    if (reportedKeys_.insert(key).second) logIgnored(key, std::string("it holds no ") + wanted);
    return std::nullopt;
}

std::optional<int> PreferenceStore::findInt(const std::string& key) const { return find<int>(key, "integer"); }

std::optional<std::string> PreferenceStore::findString(const std::string& key) const {
    return find<std::string>(key, "text");
}

void PreferenceStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::deleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it does not mark the store dirty.
    if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::deleteAll() {
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::flush() {
    // This must come before the write, which replaces the file. If keeping the old file fails,
    // unreadable_ stays true, so nothing is overwritten and a later flush tries again.
    if (unreadable_) {
        const Outcome<std::string> kept = keepUnreadableFile(file_);
        if (!kept) {
            log::error("Preferences not saved: " + kept.error());
            return false;
        }
        if (!kept.value().empty()) log::warning("Preferences that could not be read are kept as " + kept.value());
        unreadable_ = false;
    }
    nlohmann::json out = nlohmann::json::object();
    // visit assigns the held type itself, so integers become JSON numbers and texts JSON strings,
    // the two kinds storedValue accepts on the next start.
    for (const auto& [key, value] : values_) std::visit([&out, &key](const auto& v) { out[key] = v; }, value);
    const Outcome<> written = writeFileAtomically(file_, out.dump(2) + "\n");
    // dirty_ is cleared only after a successful write, so after a failure the store still counts
    // as unsaved.
    if (!written) {
        log::error("Preferences not saved: " + written.error());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
