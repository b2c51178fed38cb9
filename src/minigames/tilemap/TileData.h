#pragma once
// One cell of a map: its tile coordinates, its kind and its occupancy mark (0: free for a game
// to put something on it).
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/VectorInt.h"
#include "minigames/tilemap/TileEnum.h"

struct TileData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    TileEnum tile{};
    std::int32_t obj = 0;

    // The cell on a flat 2D grid: z is always 0.
    engine::Vec3Int GetPosition() const { return {x, y, 0}; }

    bool operator==(const TileData&) const = default;

    // Reads a cell object: missing keys keep their defaults, other keys are ignored. A key of
    // the wrong type, or a number outside 32 bits, fails with `error` naming `where`.
    // Fractional numbers are cut toward zero.
    static bool FromJson(const nlohmann::json& node, const std::string& where, TileData& cell,
                         std::string& error);
    // Appends the compact JSON object, keys in declaration order.
    void AppendJson(std::string& out) const;
};
