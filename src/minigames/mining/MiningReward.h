#pragma once
// The reward of a landed item, read from the local gathering server's reply
// {"status": 0, "reward": {"reward": [entries]}}: the entries, and whether one is {"key": 1}.
// Any other text gives no entries.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

struct MiningReward {
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    bool key = false;

    bool empty() const { return rewards.empty(); }
    static MiningReward Read(std::string_view reply);
};

}  // namespace Dravik::Tessel
