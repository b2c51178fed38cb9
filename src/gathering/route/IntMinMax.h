#pragma once
// A range of whole numbers drawn uniformly, both ends included, from the shared generator.
// JSON: {"min": n, "max": n}.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Dravik::Tessel {

struct IntMinMax {
    std::int32_t min = 0;
    std::int32_t max = 0;

    std::int32_t GetValue() const;
};

void to_json(nlohmann::ordered_json& json, const IntMinMax& range);

}  // namespace Dravik::Tessel
