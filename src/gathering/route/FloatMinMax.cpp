/*
 * Draws a float from the range and reads or writes it as JSON. Reading resets the range first, so
 * a missing bound becomes 0 and keeps nothing the caller had set.
 */
#include "gathering/route/FloatMinMax.h"

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "gathering/route/RecordJson.h"

namespace Dravik::Tessel {

float FloatMinMax::GetValue() const {
    return engine::Random::Shared().Range(min, max);
}

void to_json(nlohmann::ordered_json& json, const FloatMinMax& range) {
    json = nlohmann::ordered_json{{"min", range.min}, {"max", range.max}};
}

void from_json(const nlohmann::ordered_json& json, FloatMinMax& range) {
    range = FloatMinMax{};
    record_json::ReadFloat(json, "FloatMinMax", "min", range.min);
    record_json::ReadFloat(json, "FloatMinMax", "max", range.max);
}

}  // namespace Dravik::Tessel
