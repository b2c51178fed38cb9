#pragma once
// The rewards of one catch: {"reward": [RewardData, ...]}. Entries that are not objects are
// skipped with an error line.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/inventory/RewardData.h"

namespace Dravik::Tessel {

struct GatheringReward {
    std::vector<RewardData> reward;

    bool operator==(const GatheringReward&) const = default;
};

void to_json(nlohmann::ordered_json& json, const GatheringReward& reward);
void from_json(const nlohmann::ordered_json& json, GatheringReward& reward);

}  // namespace Dravik::Tessel
