#pragma once
// What the big trees or metal barrels of a node give, from the configuration cells
// "big_tree_reward" and "chest_reward": {"isRandom": bool, "data": [GatheringReward, ...]};
// entry k is the (k+1)-th catch's rewards, and with isRandom every catch draws one random reward.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/inventory/GatheringReward.h"

namespace Dravik::Tessel {

struct GatheringRewardArray {
    bool isRandom = false;
    std::vector<GatheringReward> data;

    // Reads a cell. A cell that is no JSON object (or empty) counts as no rewards, with an error
    // line naming the cell; wrongly typed parts are skipped the same way.
    static GatheringRewardArray FromCell(std::string_view text, std::string_view cell);
};

void from_json(const nlohmann::ordered_json& json, GatheringRewardArray& array);

}  // namespace Dravik::Tessel
