#pragma once
// The farming totals: the "data" object of the farming-stats reply (the keys are the field names).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

struct UserFarmingStats {
    std::int32_t totalHarvestable = 0;
    std::int32_t qbxToFarm = 0;
    std::int32_t qbxMyFarmed = 0;
    std::int32_t seedsMyFarmed = 0;
    std::int32_t leWallet = 0;
    std::int32_t usagesSunflower = 0;

    bool operator==(const UserFarmingStats&) const = default;
};

void to_json(nlohmann::json& json, const UserFarmingStats& value);
void to_json(nlohmann::ordered_json& json, const UserFarmingStats& value);
void from_json(const nlohmann::json& json, UserFarmingStats& value);
void from_json(const nlohmann::ordered_json& json, UserFarmingStats& value);
