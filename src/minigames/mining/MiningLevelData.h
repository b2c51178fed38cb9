#pragma once
// The mining tool's data for one level of the progression table; a game works on its own copy.
// JSON: {"LimitTime": 60, "metalBarrel": false, "hookStengthIncreasePercent": 0}; a missing or
// mistyped key keeps its default.
#include <nlohmann/json_fwd.hpp>

namespace Dravik::Tessel {

struct MiningLevelData {
    float LimitTime = 60;                  // seconds of play
    bool metalBarrel = false;              // the hook may take metal barrels
    float hookStengthIncreasePercent = 0;  // percent added to both hook speeds
};

void to_json(nlohmann::json& json, const MiningLevelData& data);
void from_json(const nlohmann::json& json, MiningLevelData& data);

}  // namespace Dravik::Tessel
