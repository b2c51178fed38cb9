/*
 * Writes and reads one catch's reward list under the key "reward", with the filtering of entries
 * left to the shared list reader.
 */
#include "gathering/inventory/GatheringReward.h"

#include <nlohmann/json.hpp>

#include "gathering/inventory/RewardJson.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const GatheringReward& reward) {
    json = nlohmann::ordered_json::object();
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : reward.reward)
        list.push_back(entry);
    json["reward"] = std::move(list);
}

void from_json(const nlohmann::ordered_json& json, GatheringReward& reward) {
    // Emptied first because ReadObjects appends; a reused object would otherwise keep its old
    // entries.
    reward = GatheringReward{};
    if (!json.is_object()) return;
    reward_json::ReadObjects(json, "reward", "GatheringReward", reward.reward);
}

}  // namespace Dravik::Tessel
