/*
 * Turns map text into a checked map and back. Reading parses the whole text into a JSON tree, then
 * hands the known keys one by one to small typed readers, which share one convention: an absent
 * key succeeds without touching the value, and a wrong one fills `error` and stops the reading.
 * Writing builds the text by hand in a fixed key order, and the cells do their own part in both
 * directions.
 */
#include "minigames/tilemap/WorldData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace {

using Json = nlohmann::json;

// Errors name the cell by list and index, such as "trees[3]". One bad cell fails the whole list,
// though the cells before it have already been added to `cells`.
bool ReadCells(const Json& root, const char* key, std::vector<TileData>& cells,
               std::string& error) {
    auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    cells.reserve(it->size());
    std::string where;
    for (size_t i = 0; i < it->size(); ++i) {
        where.assign(key).append("[").append(std::to_string(i)).append("]");
        TileData cell;
        if (!TileData::FromJson((*it)[i], where, cell, error)) return false;
        cells.push_back(cell);
    }
    return true;
}

bool ReadFloat(const Json& root, const char* key, float& value, std::string& error) {
    auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_number()) {
        error = std::string(key) + " is not a number";
        return false;
    }
    double v = it->get<double>();
    // The range is tested while the value is still a double, because 1e39 is finite there but has
    // no float to hold it.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        error = std::string(key) + " is outside the range of a float";
        return false;
    }
    value = static_cast<float>(v);
    return true;
}

bool ReadBool(const Json& root, const char* key, bool& value, std::string& error) {
    auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_boolean()) {
        error = std::string(key) + " is not true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

void AppendCells(std::string& out, const char* key, const std::vector<TileData>& cells) {
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        cells[i].AppendJson(out);
    }
    out += ']';
}

// Shortest text that reads back as the same float ("0" for zero).
void AppendFloat(std::string& out, const char* key, float value) {
    // Negative zero compares equal to zero, so this assignment catches it and drops the sign.
    if (value == 0) value = 0;  // "-0" would read back as the integer 0
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += '"';
    out += key;
    out += "\":";
    out.append(buffer, result.ptr);
}

}  // namespace

std::optional<WorldData> WorldData::TryParse(std::string_view text, std::string& error) {
    Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken text gives a discarded value. It is tested first because it is
    // no object either and would otherwise get the wrong message.
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    WorldData map;
    // The chain stops at the first failure, so `error` describes the first bad key in this order,
    // not in the order of the text. The half-filled map is dropped.
    if (!ReadCells(root, "data", map.data, error) ||
        !ReadFloat(root, "posEntryX", map.posEntryX, error) ||
        !ReadFloat(root, "posEntryY", map.posEntryY, error) ||
        !ReadBool(root, "dataV2", map.dataV2, error) ||
        !ReadCells(root, "trees", map.trees, error) ||
        !ReadCells(root, "bigTrees", map.bigTrees, error))
        return std::nullopt;
    return map;
}

WorldData WorldData::Parse(std::string_view text) {
    std::string error;
    if (auto map = TryParse(text, error)) return std::move(*map);
    engine::Log::Error("Cannot read map: " + error + "; the map is empty");
    return {};
}

std::string WorldData::ToJson() const {
    std::string out;
    // An estimate that saves regrowing the string: a cell with one-digit numbers takes 36
    // characters, and 48 leaves room for a comma and longer numbers. Longer cells still fit, as
    // the string grows.
    out.reserve(64 + (data.size() + trees.size() + bigTrees.size()) * 48);
    out += '{';
    AppendCells(out, "data", data);
    out += ',';
    AppendFloat(out, "posEntryX", posEntryX);
    out += ',';
    AppendFloat(out, "posEntryY", posEntryY);
    out += ",\"dataV2\":";
    out += dataV2 ? "true" : "false";
    out += ',';
    AppendCells(out, "trees", trees);
    out += ',';
    AppendCells(out, "bigTrees", bigTrees);
    out += '}';
    return out;
}
