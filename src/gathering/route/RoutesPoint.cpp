/*
 * Derives a route point's hash, text and JSON from its two coordinates.
 */
#include "gathering/route/RoutesPoint.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

std::int32_t RoutesPoint::GetHashCode() const {
    // Unsigned arithmetic wraps as the two's complement product would.
    const auto product = static_cast<std::uint32_t>(x) * 397u;
    // Point (2, 3) gives 794 ^ 3 = 793, and (-1, 0) gives -397.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(y) ^ product);
}

std::string RoutesPoint::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void to_json(nlohmann::ordered_json& json, const RoutesPoint& point) {
    json = nlohmann::ordered_json{{"x", point.x}, {"y", point.y}};
}

}  // namespace Dravik::Tessel
