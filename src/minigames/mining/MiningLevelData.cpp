/*
 * Converts the level data to and from JSON, testing each value's type before reading it so that a
 * mistyped one is passed over rather than raising an exception.
 */
#include "minigames/mining/MiningLevelData.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

void to_json(nlohmann::json& json, const MiningLevelData& data) {
    json = {{"LimitTime", data.LimitTime},
            {"metalBarrel", data.metalBarrel},
            {"hookStengthIncreasePercent", data.hookStengthIncreasePercent}};
}

void from_json(const nlohmann::json& json, MiningLevelData& data) {
    // Resets first, so a reused target keeps no old values and a non-object leaves the defaults.
    data = {};
    if (!json.is_object()) return;
    auto number = [&](const char* key, float& out) {
        auto it = json.find(key);
        // Accepts integers too: 60 reads as 60.0.
        if (it != json.end() && it->is_number()) out = it->get<float>();
    };
    number("LimitTime", data.LimitTime);
    number("hookStengthIncreasePercent", data.hookStengthIncreasePercent);
    if (auto it = json.find("metalBarrel"); it != json.end() && it->is_boolean())
        data.metalBarrel = it->get<bool>();
}

}  // namespace Dravik::Tessel
