#pragma once
// The "user_info" record of the local gathering server's tool-upgrade reply (keys are the field
// names, in this order). In that reply UserLE carries the player's new stamina.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

struct UserModelJSON {
    std::int32_t UserGold = 0;
    std::int32_t UserLE = 0;
    std::int32_t UserWood = 0;
    std::int32_t ChoppingLevel = 0;
    std::int32_t MiningLevel = 0;
    std::int32_t FishingLevel = 0;
    std::int32_t ChoppingExp = 0;
    std::int32_t FishingExp = 0;
    std::int32_t MiningExp = 0;

    bool operator==(const UserModelJSON&) const = default;
};

void to_json(nlohmann::json& json, const UserModelJSON& value);
void to_json(nlohmann::ordered_json& json, const UserModelJSON& value);
void from_json(const nlohmann::json& json, UserModelJSON& value);
void from_json(const nlohmann::ordered_json& json, UserModelJSON& value);
