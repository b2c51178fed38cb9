#pragma once
// Integer grid positions (tile cells). Plain aggregates: brace-initialise them.
#include <cstdint>

namespace engine {

struct Vec2Int {
    std::int32_t x = 0, y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
};

struct Vec3Int {
    std::int32_t x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3Int&) const = default;
    constexpr Vec2Int xy() const { return {x, y}; }
};

}  // namespace engine
