#pragma once
// The world tree's replies, read once into records. Every member is read tolerantly: a missing
// key or a value of the wrong type reads as 0, false, "" or an empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One milestone: "notfinish", "finish" (claimable) or any other status (claimed).
struct WorldTreeMilestone {
    std::string status;
    int target = 0;
    int type = 0;
};

// The "data" of "world-tree/datas".
struct WorldTreeData {
    std::int64_t totalWater = 0;
    std::int64_t myWater = 0;
    bool yesterdayReward = false;
    std::vector<WorldTreeMilestone> reward;
    bool rewardAvailable = false;
    int level = 0;
};

// One reward of a claim: the milestone level's name ("reward1" .. "reward6") and what it gives;
// `sunBoxReward` is the content of its sun box (milestone claims only), null when it has none.
struct WorldTreeReward {
    std::string name;
    std::int64_t le = 0;
    std::int64_t sapling = 0;
    std::int64_t sunBox = 0;
    nlohmann::ordered_json sunBoxReward;
};

// The "data" of "world-tree/claim-yesterday-reward".
struct YesterdayReward {
    std::vector<WorldTreeReward> rewards;
    // Only the object entries of "sunBoxRewards".
    std::vector<nlohmann::ordered_json> sunBoxRewards;
};

void from_json(const nlohmann::ordered_json& json, WorldTreeMilestone& value);
void from_json(const nlohmann::ordered_json& json, WorldTreeData& value);
void from_json(const nlohmann::ordered_json& json, WorldTreeReward& value);
void from_json(const nlohmann::ordered_json& json, YesterdayReward& value);

// The tool bar's water: the usages of the first tool 3 in a "my-tools" list; none without one.
std::optional<std::int64_t> WaterUsages(const nlohmann::ordered_json& tools);
