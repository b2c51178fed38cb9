#pragma once
// The reward of a felled tree or a cleared stump, read from the local server's reply
// {"status": 0, "reward": {"reward": [entries]}}: the entries as the reward popup shows them,
// whether one is the key ("key" 1) and whether one holds wood ("wood" above 0). A reply that is
// not such an object, or whose list is missing or empty, is no reward.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

struct ChoppingReward {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    bool key = false;
    bool wood = false;

    bool empty() const { return entries.empty(); }

    static ChoppingReward Read(std::string_view reply);
};

}  // namespace Dravik::Tessel
