// Integers and texts by key, kept in one JSON file in the game's data folder and written atomically.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Reads the file if it exists; an unreadable file is logged and the store starts empty.
    explicit PreferenceStore(std::string file);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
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
    std::string file_;
    std::map<std::string, std::variant<int, std::string>> values_;
    bool dirty_ = false;
};

}  // namespace engine
