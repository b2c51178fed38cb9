#include "gathering/inventory/GatheringReward.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Dravik::Tessel {

void to_json(nlohmann::ordered_json& json, const GatheringReward& reward) {
    json = nlohmann::ordered_json::object();
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : reward.reward)
        list.push_back(entry);
    json["reward"] = std::move(list);
}

void from_json(const nlohmann::ordered_json& json, GatheringReward& reward) {
    reward = GatheringReward{};
    if (!json.is_object()) return;
    auto list = json.find("reward");
    if (list == json.end()) return;
    if (!list->is_array()) {
        engine::Log::Error("GatheringReward: \"reward\" is not a list: " + list->dump());
        return;
    }
    for (const auto& entry : *list) {
        if (entry.is_object()) {
            reward.reward.push_back(entry.get<RewardData>());
        } else {
            engine::Log::Error("GatheringReward: a reward that is not an object is skipped: " +
                               entry.dump());
        }
    }
}

}  // namespace Dravik::Tessel
