#pragma once
// One reward. JSON: {"key", "saplings", "sunflower", "seed", "QBX", "wood", "LE", "fish"}, all
// 32-bit integers, written compact in this order with every member. Reading keeps 0 for a missing
// key and skips (with an error line) a value that is no 32-bit integer.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "core/player/RecordFields.h"

namespace Dravik::Tessel {

struct RewardData {
    std::int32_t key = 0;
    std::int32_t saplings = 0;
    std::int32_t sunflower = 0;
    std::int32_t seed = 0;
    std::int32_t QBX = 0;
    std::int32_t wood = 0;
    std::int32_t LE = 0;
    std::int32_t fish = 0;

    bool operator==(const RewardData&) const = default;

    static const std::array<record_fields::IntegerField<RewardData>, 8>& Fields();
};

void to_json(nlohmann::ordered_json& json, const RewardData& reward);
void from_json(const nlohmann::ordered_json& json, RewardData& reward);

}  // namespace Dravik::Tessel
