#pragma once
// A range of numbers drawn uniformly, both ends included, from the shared generator.
// JSON: {"min": f, "max": f}.
#include <nlohmann/json_fwd.hpp>

namespace Dravik::Tessel {

struct FloatMinMax {
    float min = 0;
    float max = 0;

    float GetValue() const;
};

void to_json(nlohmann::ordered_json& json, const FloatMinMax& range);
void from_json(const nlohmann::ordered_json& json, FloatMinMax& range);

}  // namespace Dravik::Tessel
