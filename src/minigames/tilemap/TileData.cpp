/*
 * Converts one map cell between its JSON object and its fields, reading through a shared integer
 * reader that leaves a field alone when its key is absent and writing straight onto the end of the
 * caller's string.
 */
#include "minigames/tilemap/TileData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// True also covers an absent key. The library counts unsigned numbers as integers too, so they get
// their own branch: 18446744073709551615 read as signed would turn into -1 and pass the range
// test.
bool ReadInt(const nlohmann::json& node, const char* key, const std::string& where,
             std::int32_t& value, std::string& error) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        auto v = it->get<std::int64_t>();
        if (v >= kMin && v <= kMax) {
            value = static_cast<std::int32_t>(v);
            return true;
        }
    } else if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) {
            value = static_cast<std::int32_t>(v);
            return true;
        }
    } else if (it->is_number_float()) {
        // Cutting comes before the range test, so 2147483647.9 passes as 2147483647. The test must
        // precede the cast, which is undefined for a double that does not fit.
        double v = std::trunc(it->get<double>());
        if (std::isfinite(v) && v >= kMin && v <= kMax) {
            value = static_cast<std::int32_t>(v);
            return true;
        }
    } else {
        error = where + "." + key + " is not a number";
        return false;
    }
    error = where + "." + key + " is outside 32 bits";
    return false;
}

void AppendInt(std::string& out, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters. No terminator is written, so
    // `result.ptr` marks the end.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

bool TileData::FromJson(const nlohmann::json& node, const std::string& where, TileData& cell,
                        std::string& error) {
    if (!node.is_object()) {
        error = where + " is not an object";
        return false;
    }
    // Starting from the cell's own kind keeps it when "tile" is absent. On failure the keys
    // already read stay changed: a bad z leaves the new x and y.
    std::int32_t kind = TileNumber(cell.tile);
    if (!ReadInt(node, "x", where, cell.x, error) || !ReadInt(node, "y", where, cell.y, error) ||
        !ReadInt(node, "z", where, cell.z, error) || !ReadInt(node, "tile", where, kind, error) ||
        !ReadInt(node, "obj", where, cell.obj, error))
        return false;
    cell.tile = static_cast<TileEnum>(kind);
    return true;
}

void TileData::AppendJson(std::string& out) const {
    out += "{\"x\":";
    AppendInt(out, x);
    out += ",\"y\":";
    AppendInt(out, y);
    out += ",\"z\":";
    AppendInt(out, z);
    out += ",\"tile\":";
    AppendInt(out, TileNumber(tile));
    out += ",\"obj\":";
    AppendInt(out, obj);
    out += '}';
}
