/*
 * Converts the level data to and from JSON; reading resets the struct first, so no earlier value
 * survives a bad input.
 */
#include "minigames/fishing/FishingLevelData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, FishingLevelData& data) {
    data = {};
    if (!json.is_object()) return;
    auto it = json.find("pushLengthPercent");
    if (it != json.end() && it->is_number()) data.pushLengthPercent = it->get<float>();
}

void to_json(nlohmann::json& json, const FishingLevelData& data) {
    json = {{"pushLengthPercent", data.pushLengthPercent}};
}
