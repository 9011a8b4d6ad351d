// Integers and texts by key, kept in one JSON file in the game's data folder and written atomically.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Reads the file if it exists. An unreadable file is logged, the store starts empty and the first flush
    // keeps the old file aside; a value that is no 32-bit integer and no text is logged by key and dropped.
    explicit PreferenceStore(std::string file);

    // A key holding a value of the other type reads as absent, logged once with the key's name.
    std::optional<int> findInt(const std::string& key) const;
    std::optional<std::string> findString(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const { return findInt(key).value_or(fallback); }
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& fallback = {}) const {
        return findString(key).value_or(fallback);
    }
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the store through a temporary file and a rename, so a crash never leaves it half-written.
    // Returns false (and logs why) when the file cannot be written.
    bool flush();
    bool dirty() const { return dirty_; }
    const std::string& file() const { return file_; }

private:
    void read();
    template <typename T>
    std::optional<T> find(const std::string& key, const char* wanted) const;

    std::string file_;
    std::map<std::string, std::variant<int, std::string>> values_;
    bool dirty_ = false;
    bool unreadable_ = false;
    mutable std::set<std::string> reportedKeys_;
};

}  // namespace engine
