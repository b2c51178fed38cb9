/*
 * Draws a whole number from the range, whichever bound is larger, and writes the range as JSON.
 */
#include "gathering/route/IntMinMax.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"

namespace Dravik::Tessel {

std::int32_t IntMinMax::GetValue() const {
    // Bounds {5, 3} give low 3 and span 3. 64 bits hold the span even for the full int32 range.
    const std::int64_t low = std::min(min, max);
    const std::int64_t high = std::max(min, max);
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return static_cast<std::int32_t>(
        low + static_cast<std::int64_t>(engine::Random::Shared().Below(span)));
}

void to_json(nlohmann::ordered_json& json, const IntMinMax& range) {
    json = nlohmann::ordered_json{{"min", range.min}, {"max", range.max}};
}

}  // namespace Dravik::Tessel
