#include "minigames/mining/MiningReward.h"

#include "engine/base/JsonDepth.h"

namespace Dravik::Tessel {

MiningReward MiningReward::Read(std::string_view reply) {
    MiningReward reward;
    if (!engine::JsonDepth::Within(reply)) return reward;
    const auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (!json.is_object()) return reward;
    const auto outer = json.find("reward");
    if (outer == json.end() || !outer->is_object()) return reward;
    const auto inner = outer->find("reward");
    if (inner == outer->end() || !inner->is_array()) return reward;
    for (const auto& entry : *inner) {
        if (!entry.is_object()) continue;
        const auto key = entry.find("key");
        if (key != entry.end() && key->is_number() && key->get<double>() == 1) reward.key = true;
        reward.rewards.push_back(entry);
    }
    return reward;
}

}  // namespace Dravik::Tessel
