#pragma once
// One map: its cells, its entry point and, in the second version of the format, separate tree
// lists. Version 1 keeps every cell in `data`; version 2 keeps kinds below 900 in `data`, kinds
// 1012 and 1013 in `bigTrees` and the other trees in `trees`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/tilemap/TileData.h"

struct WorldData {
    std::vector<TileData> data;
    float posEntryX = 0;
    float posEntryY = 0;
    bool dataV2 = false;
    std::vector<TileData> trees;
    std::vector<TileData> bigTrees;

    bool operator==(const WorldData&) const = default;

    // Reads a map text leniently: unknown keys are ignored and a missing key keeps its default.
    // A text that is not JSON or not an object, or a known key of the wrong type, gives nothing
    // and the reason in `error`.
    static std::optional<WorldData> TryParse(std::string_view text, std::string& error);
    // The same, but a text that cannot be read is logged as an error and read as an empty map.
    static WorldData Parse(std::string_view text);

    // The compact JSON text, keys in declaration order.
    std::string ToJson() const;
};
