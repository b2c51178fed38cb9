#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Records.h"
#include "services/SunBoxGifts.h"

namespace services {

// A milestone of the shared tree: the water total that reaches it and what it gives.
struct MilestoneRule {
    int type = 0;  // the key a claim sends
    int target = 0;
    std::string name;  // "reward1" .. "reward6"
    int le = 0;
    int sapling = 0;
    int sunBox = 0;        // boxes granted
    SunBoxGifts boxGifts;  // what those boxes hold together
};

// The six milestones, lowest target first.
const std::vector<MilestoneRule>& Milestones();

// A player may claim reached milestones once they gave this much water.
inline constexpr int kContributionForRewards = 20;

// The tree as `player` sees it with `totalWater` given by everybody ("world-tree/datas").
nlohmann::json WorldTreeJson(const Player& player, int totalWater);
// The level the tree reached: how many milestones `totalWater` passed (0..6).
int TreeLevel(int totalWater);

// The operations return a status of StatusCodes.h; `totalWater` is the shared total.
int GiveWater(Player& player, int& totalWater, int amount);
int ClaimMilestone(Player& player, int totalWater, int type, nlohmann::json& reward);
int ClaimYesterday(Player& player, nlohmann::json& data);

}  // namespace services
