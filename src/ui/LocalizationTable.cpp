/*
 * Parses a table file and copies its entries into a map, throwing at the first problem so that a
 * caller gets the whole table or none of it.
 */
#include "ui/LocalizationTable.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ui {

namespace {

nlohmann::json parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot be opened");
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's own exception type is replaced here, so callers can catch a
        // runtime_error without knowing the library.
        throw std::runtime_error(e.what());
    }
}

}  // namespace

TextTable readTextTable(const std::filesystem::path& file) {
    const nlohmann::json document = parseFile(file);
    if (!document.is_object()) {
        throw std::runtime_error("is not a JSON object of keys and texts");
    }
    TextTable table;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error("the value of \"" + key + "\" is not a text");
        }
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

}  // namespace ui
