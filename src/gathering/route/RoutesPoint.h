#pragma once
// A node's place in a route: its column within the layer (x) and its layer (y, 0 = start layer).
// Value equality; hash y ^ (x * 397) in 32-bit two's complement; text "(x, y)".
// JSON: {"x": n, "y": n}.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Dravik::Tessel {

struct RoutesPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    RoutesPoint() = default;
    RoutesPoint(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    std::int32_t MiniGameIndex() const { return x; }
    std::int32_t LayerCheckPoint() const { return y; }

    bool Equals(const RoutesPoint& other) const { return x == other.x && y == other.y; }
    bool operator==(const RoutesPoint& other) const { return Equals(other); }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

void to_json(nlohmann::ordered_json& json, const RoutesPoint& point);

}  // namespace Dravik::Tessel

template <>
struct std::hash<Dravik::Tessel::RoutesPoint> {
    std::size_t operator()(const Dravik::Tessel::RoutesPoint& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.GetHashCode()));
    }
};
