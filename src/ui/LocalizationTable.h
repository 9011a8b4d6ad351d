// One language's text table: a flat JSON object of interface keys and their texts.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace ui {

using TextTable = std::map<std::string, std::string, std::less<>>;

// Reads a table file. Throws std::runtime_error saying what is wrong when the file cannot be
// read, is not valid UTF-8 JSON, is not an object, or holds a value that is not a string.
TextTable readTextTable(const std::filesystem::path& file);

}  // namespace ui
