#pragma once
// A mining level: the progression entry and the mining game's per-level values.
#include <nlohmann/json_fwd.hpp>

#include "gathering/progression/ProgressionConfig.h"

namespace Dravik::Tessel {

struct MiningLevelData {
    float LimitTime = 0;  // seconds
    bool metalBarrel = false;
    float hookStengthIncreasePercent = 0;
};

struct MiningProgression : ProgressionConfig {
    MiningLevelData levelData;
};

void to_json(nlohmann::ordered_json& json, const MiningProgression& value);
void from_json(const nlohmann::ordered_json& json, MiningProgression& value);

}  // namespace Dravik::Tessel
